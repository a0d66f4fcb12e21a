#pragma once
// The toy crocodile for its corner, which opens it: the crocodile reads the
// corner's ids, so the corner reaches it through this alone (Crocodile.cpp makes it).
class ObjectLayer;

class CrocodileOpener {
public:
    static ObjectLayer* create();
};
