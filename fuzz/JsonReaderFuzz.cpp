// Any bytes through the one JSON reader, and any bytes as a record's text: neither may crash,
// and what a record writes must read back.
#include "fuzz/FuzzSupport.h"
#include "game/core/GameData.h"
#include "platform/engine/Json.h"
#include "platform/engine/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::Text(data, size);
    if (auto j = engine::TryParseJson(text)) (void)engine::ParseJson(engine::PrettyJson(*j));

    _Scripts::GameData record;
    record.playerName = std::string(text);  // as if it came in unchecked
    record.gander = engine::FirstCharacters(engine::ValidUtf8(text), 12);
    auto back = engine::ParseJson(engine::PrettyJson(record.ToJson()));
    if (back["gander"] != record.gander) __builtin_trap();
    return 0;
}
