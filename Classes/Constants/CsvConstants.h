#pragma once
// File names and column keys of the CSV tables.

namespace CsvConstants {

namespace FileName {
inline constexpr const char* HINT = "Hint.csv";
inline constexpr const char* ITEM = "Item.csv";
inline constexpr const char* CONDITION = "Condition.csv";
inline constexpr const char* SENTENCE = "Sentence.csv";
inline constexpr const char* EN_HINT = "Hint_English.csv";
}  // namespace FileName

namespace Keys {
inline constexpr const char* ID = "id";

namespace Hint {
inline constexpr const char* TEXT = "text";
inline constexpr const char* FILENAME = "fileName";
inline constexpr const char* CONDITION_ID = "conditionId";
inline constexpr const char* CONDITION_KEY = "conditionKey";
inline constexpr const char* IS_OPEN = "isOpen";
}  // namespace Hint

namespace Item {
inline constexpr const char* IS_GET = "isGet";
inline constexpr const char* IS_USE = "isUse";
}  // namespace Item

namespace Condition {
inline constexpr const char* IS_COMPLATE = "isComplate";
}  // namespace Condition

}  // namespace Keys

}  // namespace CsvConstants
