#pragma once
// The two kinds of listing, with the names the API and the tables use for them.
#include <string_view>

namespace zelvo::server::listings {

enum class Kind { Job, School };

inline std::string_view kindName(Kind kind) { return kind == Kind::Job ? "job" : "school"; }  // "job" / "school"

}  // namespace zelvo::server::listings
