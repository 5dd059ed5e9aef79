// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for parse_entry_date. Beyond running clean under AddressSanitizer and
// UndefinedBehaviorSanitizer, every input must satisfy two properties: the parser accepts it
// exactly when the independent reference recognizer does, with the same date; and an accepted
// text is one of the written forms of the date it gave.

#include "entry_date.h"
#include "reference_entry_date.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what, std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    std::fprintf(stderr, "datewell_fuzz_parse: %s: \"%s\"\n", what, shown.c_str());
    std::abort(); // libFuzzer saves the input as a crash artifact
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = datewell::parse_entry_date(text);
    const auto expected = reference::entry_date(text);

    if (parsed.has_value() != expected.has_value())
        fail(parsed ? "accepted, the reference rejects" : "rejected, the reference accepts", text);
    if (!parsed)
        return 0;

    const reference::Date date = reference::from_chrono(*parsed);
    if (!parsed->ok() || date != *expected)
        fail("a date other than the reference's", text);
    const auto forms = reference::written_forms(date);
    if (std::find(forms.begin(), forms.end(), text) == forms.end())
        fail("accepted, yet not a written form of the date it gave", text);
    return 0;
}
