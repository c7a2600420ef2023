#pragma once

#include <string>
#include <string_view>

#include "engine/storage/range.h"

// The settings store: int, float and text entries by key, kept in the profile folder. Reads and writes work on memory.
// A key holds one kind of value at a time; asked for another kind, or missing, it gives the fallback. The first read of
// another kind in a run is named in a warning, since it means a damaged or hand-edited entry.
namespace engine::store {

bool Has(std::string_view key);
/// Whether it holds a text, as opposed to nothing or another kind; it says nothing of a damaged entry.
bool HasText(std::string_view key);
int Int(std::string_view key, int fallback = 0);
float Float(std::string_view key, float fallback = 0.f);
std::string Text(std::string_view key, std::string_view fallback = {});
/// As above, for a value that has a range: one outside it is corrected, stored and flushed.
int Int(std::string_view key, int fallback, Range<int> range);
float Float(std::string_view key, float fallback, Range<float> range);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string value);
/// Harmless for a missing key.
void Remove(std::string_view key);
void RemoveAll();

/// Makes all changes so far survive a kill or a power cut, in one transaction. The application also does this after its
/// pause and quit hooks. A failure is logged and leaves what was stored; the next flush tries the same changes again.
void Flush();

/// While one lives, flushes wait for it, and its end flushes once: changes that only make sense together, such as a
/// payment and what it bought, then survive a kill both or neither. They may nest; the outermost one flushes.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
};

}  // namespace engine::store
