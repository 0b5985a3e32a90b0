// Text files as editors and spreadsheets save them.
#pragma once

#include <string>
#include <string_view>

namespace vorby {

/// The file's text as UTF-8. A byte-order mark, which is dropped, can say that the file is UTF-16.
std::string DecodeText(std::string_view bytes);

}  // namespace vorby
