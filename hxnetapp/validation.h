// Checks of the answers: wrong ones are replaced by error texts and raise the error flag.
#pragma once
#include <string>
#include <string_view>

#include "hxnetapp/application.h"

namespace hx {

// Marks wrong answers with their error texts; sets errorFlag for every error found.
void validateApplication(NodeApplication& application);

// Capital first letter and capital after every blank (a to z only).
std::string capitaliseWords(std::string_view text);

// An answer holding an error text (it begins with "*").
bool holdsErrorText(std::string_view text);

// The first characters of an answer, up to the field's length.
std::string cutTo(std::string_view text, std::size_t length);

}  // namespace hx
