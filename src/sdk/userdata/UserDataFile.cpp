/*
 * Reads and writes the store's JSON text. Read decodes the bytes, parses them and returns a
 * dictionary, which is empty when a step fails. Write makes the text on the calling thread and
 * hands it to a new writer thread, after cancelling the earlier ones; a mutex lets one thread at a
 * time replace the file.
 */
#include "sdk/userdata/UserDataFile.h"

#include <algorithm>
#include <cstdio>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "sdk/utilities/Utf16.h"

using namespace std::string_view_literals;

namespace {

enum class ByteOrder { Little, Big };

/// Nothing when the last unit is cut short.
template <class Unit>
std::optional<std::basic_string<Unit>> ReadUnits(std::string_view bytes, ByteOrder order) {
    if (bytes.size() % sizeof(Unit) != 0) return std::nullopt;
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The place is the byte's weight within its unit: 3D 04 in little order and 04 3D in big
        // order both give 0x043D.
        const size_t place = order == ByteOrder::Little ? i % sizeof(Unit) : sizeof(Unit) - 1 - i % sizeof(Unit);
        // Without the cast to uint8_t, a char from 0x80 up could be sign-extended and fill the
        // higher bytes.
        units[i / sizeof(Unit)] |= Unit(uint8_t(bytes[i])) << 8 * place;
    }
    return units;
}

std::optional<std::string> DecodeUtf16(std::string_view bytes, ByteOrder order) {
    const auto units = ReadUnits<char16_t>(bytes, order);
    return units ? Utf16::ToUtf8(*units) : std::nullopt;
}

std::optional<std::string> DecodeUtf32(std::string_view bytes, ByteOrder order) {
    const auto codes = ReadUnits<char32_t>(bytes, order);
    if (!codes || std::ranges::any_of(*codes, [](char32_t code) { return code > 0x10FFFF; })) return std::nullopt;
    return Strings::EncodeUtf8(*codes);
}

/// A byte-order mark, as an editor may leave, selects its own encoding.
std::optional<std::string> Decode(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    // Tested before the UTF-16 mark FF FE, which is also how this one begins. The sv suffix keeps
    // the zero bytes; as a plain literal the next mark would end at once and match every file.
    if (bytes.starts_with("\xFF\xFE\0\0"sv)) return DecodeUtf32(bytes.substr(4), ByteOrder::Little);
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return DecodeUtf32(bytes.substr(4), ByteOrder::Big);
    if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), ByteOrder::Little);
    if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), ByteOrder::Big);
    return DecodeUtf16(bytes, ByteOrder::Little);
}

std::string Encode(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : Utf16::FromUtf8(text)) bytes += {char(unit & 0xFF), char(unit >> 8)};
    return bytes;
}

}  // namespace

Dictionary UserDataFile::Read() const {
    if (_path.empty() || !Files::Exists(_path)) return {};
    const auto setAside = [this](std::string_view reason) {
        Files::SetAside(_path, reason);
        return Dictionary{};
    };

    const auto bytes = Files::Read(_path);
    if (!bytes) return setAside("unreadable");
    const auto text = Decode(*bytes);
    if (!text) return setAside("not UTF-16");
    if (text->empty()) return {};
    const auto json = Json::Parse(*text);
    if (json && json->IsEmpty()) return {};
    if (!json || !json->Is<DictionaryPtr>()) return setAside("not a JSON object");
    return **json->If<DictionaryPtr>();
}

void UserDataFile::Write(const Dictionary& values) {
    if (_path.empty() || _deleted) return;
    CancelWriters();
    // Erasing a writer joins its thread, so only finished ones go and the caller does not wait for
    // the disk here.
    _writers.remove_if([](const Writer& writer) { return writer.finished.load(); });

    // The writer gets the text and not the values, so it shares nothing that the game may go on changing.
    Writer& writer = _writers.emplace_back();
    writer.thread = std::jthread([this, &writer, json = Json::Write(values)] { WriteJsonDataThread(writer, json); });
}

void UserDataFile::WaitForWriters() {
    _writers.clear();
}

void UserDataFile::Delete() {
    _deleted = true;
    // A writer already past its check still finishes, so it is joined before the removal;
    // otherwise it could put the file back.
    CancelWriters();
    WaitForWriters();
    if (Files::Exists(_path) && std::remove(_path.c_str()) != 0) Log::Trouble("Cannot delete " + _path);
}

void UserDataFile::CancelWriters() {
    for (Writer& writer : _writers) writer.cancelled = true;
}

void UserDataFile::WriteJsonDataThread(Writer& writer, const std::string& json) {
    {
        // Writers are cancelled before a newer one starts, so old values never land on top of new ones.
        const std::scoped_lock lock(_writeMutex);
        // Checked under the lock, since a writer may be cancelled while it waits: if A is writing,
        // B waits and C comes, B skips its turn and C's values stay.
        if (!writer.cancelled) Files::Replace(_path, Encode(json));
    }
    writer.finished = true;
}
