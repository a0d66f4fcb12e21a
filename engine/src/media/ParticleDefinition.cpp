// Reading emitter definitions from property-list XML: a <dict> of <key> and
// value pairs, values being <real>, <integer>, <string>, <true/> or <false/>.
#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/Log.h"
#include "engine/ParticleSystem.h"

namespace engine {

namespace {

// The text of a value element as a number, if it is one.
bool readNumber(const pugi::xml_node& value, double* out) {
    const std::string tag = value.name();
    // Booleans become 1 and 0, so a flag such as rotationIsDir may be written as <true/> or as
    // <integer>1</integer>.
    if (tag == "true" || tag == "false") {
        *out = tag == "true" ? 1.0 : 0.0;
        return true;
    }
    if (tag != "real" && tag != "integer" && tag != "string") return false;
    const char* text = value.child_value();
    char* end = nullptr;
    // strtod sets errno on a range error but does not reset it on success, so an old value has to
    // be cleared first.
    errno = 0;
    const double v = std::strtod(text, &end);
    // Refuses empty or non-numeric text, values beyond the range of a double, and the words "inf"
    // and "nan", which strtod itself accepts.
    if (end == text || errno == ERANGE || !std::isfinite(v)) return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    // Only whitespace may follow the number: "12 " is read as 12, "12px" is refused.
    if (*end != '\0') return false;
    *out = v;
    return true;
}

// Maps each property-list key to the float it fills. The pointers lead into `d` itself, so the map
// is usable only while that object lives, and a copy of `d` is not reached through it.
std::map<std::string, float*> floatFields(ParticleDefinition& d) {
    return {
        {"duration", &d.duration},
        {"emissionRate", &d.emissionRate},
        {"angle", &d.angle},
        {"angleVariance", &d.angleVariance},
        {"particleLifespan", &d.particleLifespan},
        {"particleLifespanVariance", &d.particleLifespanVariance},
        {"startColorRed", &d.startColor.r},
        {"startColorGreen", &d.startColor.g},
        {"startColorBlue", &d.startColor.b},
        {"startColorAlpha", &d.startColor.a},
        {"startColorVarianceRed", &d.startColorVariance.r},
        {"startColorVarianceGreen", &d.startColorVariance.g},
        {"startColorVarianceBlue", &d.startColorVariance.b},
        {"startColorVarianceAlpha", &d.startColorVariance.a},
        {"finishColorRed", &d.finishColor.r},
        {"finishColorGreen", &d.finishColor.g},
        {"finishColorBlue", &d.finishColor.b},
        {"finishColorAlpha", &d.finishColor.a},
        {"finishColorVarianceRed", &d.finishColorVariance.r},
        {"finishColorVarianceGreen", &d.finishColorVariance.g},
        {"finishColorVarianceBlue", &d.finishColorVariance.b},
        {"finishColorVarianceAlpha", &d.finishColorVariance.a},
        {"startParticleSize", &d.startParticleSize},
        {"startParticleSizeVariance", &d.startParticleSizeVariance},
        {"finishParticleSize", &d.finishParticleSize},
        {"finishParticleSizeVariance", &d.finishParticleSizeVariance},
        {"sourcePositionx", &d.sourcePosition.x},
        {"sourcePositiony", &d.sourcePosition.y},
        {"sourcePositionVariancex", &d.sourcePositionVariance.x},
        {"sourcePositionVariancey", &d.sourcePositionVariance.y},
        {"rotationStart", &d.rotationStart},
        {"rotationStartVariance", &d.rotationStartVariance},
        {"rotationEnd", &d.rotationEnd},
        {"rotationEndVariance", &d.rotationEndVariance},
        {"gravityx", &d.gravity.x},
        {"gravityy", &d.gravity.y},
        {"speed", &d.speed},
        {"speedVariance", &d.speedVariance},
        {"radialAcceleration", &d.radialAcceleration},
        {"radialAccelVariance", &d.radialAccelVariance},
        {"tangentialAcceleration", &d.tangentialAcceleration},
        {"tangentialAccelVariance", &d.tangentialAccelVariance},
        {"maxRadius", &d.maxRadius},
        {"maxRadiusVariance", &d.maxRadiusVariance},
        {"minRadius", &d.minRadius},
        {"minRadiusVariance", &d.minRadiusVariance},
        {"rotatePerSecond", &d.rotatePerSecond},
        {"rotatePerSecondVariance", &d.rotatePerSecondVariance},
    };
}

// Whole-number fields, with the values they may take.
struct IntField {
    // Where the value goes; `low` and `high` are both allowed values.
    int* field;
    int low;
    int high;
};

// The emitter type and the rotation flag are not ints in the definition, so the caller lends two
// ints for them and converts these after the loop.
std::map<std::string, IntField> intFields(ParticleDefinition& d, int* emitterType, int* rotationIsDir) {
    return {
        {"maxParticles", {&d.maxParticles, 0, ParticleDefinition::MAX_PARTICLES_LIMIT}},
        {"emitterType", {emitterType, 0, 1}},
        {"rotationIsDir", {rotationIsDir, 0, 1}},
        {"blendFuncSource", {&d.blendFuncSource, 0, 0xffff}},
        {"blendFuncDestination", {&d.blendFuncDestination, 0, 0xffff}},
    };
}

}  // namespace

// Works on a local definition and writes `out` only at the very end, so a failed parse leaves the
// caller's object untouched. Keys that are absent keep the definition's defaults, and a repeated
// key takes its last value. `name` serves the log messages alone.
bool ParticleDefinition::parse(const std::string& text, const std::string& name, ParticleDefinition* out) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        log("ParticleSystem: \"%s\" is not readable XML (%s at byte %ld)", name.c_str(), parsed.description(),
            static_cast<long>(parsed.offset));
        return false;
    }
    pugi::xml_node dict = document.child("plist").child("dict");
    // A file may also have <dict> as its root, without the <plist> around it. In pugixml, asking
    // an empty node for a child gives another empty node, so the chained lookup needs no check in
    // between.
    if (!dict) dict = document.child("dict");
    if (!dict) {
        log("ParticleSystem: \"%s\" holds no property-list dictionary", name.c_str());
        return false;
    }

    ParticleDefinition d;
    int emitterType = 0;
    int rotationIsDir = 0;
    // Both maps point into `d` and the two ints above, so these must stay in place until the loop
    // is done.
    const std::map<std::string, float*> floats = floatFields(d);
    const std::map<std::string, IntField> ints = intFields(d, &emitterType, &rotationIsDir);

    // Each turn consumes a key and the value after it, stepping over comments and other nodes that
    // are not elements.
    for (pugi::xml_node key = dict.first_child(); key; key = key.next_sibling()) {
        if (key.type() != pugi::node_element) continue;
        if (std::string(key.name()) != "key") {
            log("ParticleSystem: \"%s\": <%s> where a <key> belongs", name.c_str(), key.name());
            return false;
        }
        const std::string field = key.child_value();
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        // With <key>a</key><key>b</key> the next element is another key, so "a" is reported
        // instead of taking "b" as its value.
        if (!value || std::string(value.name()) == "key") {
            log("ParticleSystem: \"%s\": key \"%s\" has no value", name.c_str(), field.c_str());
            return false;
        }
        key = value;  // the loop goes on after the value

        // Text fields take the content of the value element whatever its tag.
        if (field == "textureFileName" || field == "configName") {
            (field == "configName" ? d.configName : d.textureFileName) = value.child_value();
            continue;
        }
        if (field == "textureImageData") {
            // Only the presence of data is noted, the data itself is not kept.
            // ParticleSystem::init then does not look for a picture file.
            d.hasEmbeddedTexture = value.child_value()[0] != '\0';
            continue;
        }
        const auto f = floats.find(field);
        const auto i = ints.find(field);
        // Skipped before the value is read as a number, so an unknown key may hold an array, a
        // dictionary or free text without failing the parse.
        if (f == floats.end() && i == ints.end()) continue;  // a field we do not simulate

        double number = 0.0;
        if (!readNumber(value, &number)) {
            log("ParticleSystem: \"%s\": key \"%s\" is not a number", name.c_str(), field.c_str());
            return false;
        }
        if (f != floats.end()) {
            // Converting a double beyond the float range is undefined, and the largest float is
            // about 3.4e38, so the limit sits just below it.
            if (std::fabs(number) > 3.0e38) {
                log("ParticleSystem: \"%s\": key \"%s\" is out of range", name.c_str(), field.c_str());
                return false;
            }
            *f->second = static_cast<float>(number);
            continue;
        }
        const IntField& target = i->second;
        // Checked as a double, before the cast, so a huge number cannot overflow the int. An
        // out-of-range value fails the whole parse instead of being clamped. Fractions within the
        // range are cut off: a maxParticles of 12.7 becomes 12.
        if (number < target.low || number > target.high) {
            log("ParticleSystem: \"%s\": key \"%s\" is %g, outside %d to %d", name.c_str(), field.c_str(), number,
                target.low, target.high);
            return false;
        }
        *target.field = static_cast<int>(number);
    }
    // The table limited this to 0 or 1, so the cast cannot meet another number.
    d.emitterType = static_cast<EmitterType>(emitterType);
    d.rotationIsDir = rotationIsDir != 0;
    *out = d;
    return true;
}

}  // namespace engine
