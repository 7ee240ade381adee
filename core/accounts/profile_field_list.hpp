#pragma once
// The one list of profile fields an account keeps. The server takes a client's profile changes only for
// these fields (and never those it writes itself); the app keeps only these on the device and copies
// them into applications. The app reads the list from a TypeScript file generated from this table.
#include <cstddef>
#include <span>
#include <string_view>

#include "json/json.hpp"

namespace zelvo::accounts {

enum class ProfileFieldKind {
  Value,  // any JSON value the client sends
  Image,  // a reference to an image: a path or URL of ours, or a data URL, at most kMaxImageReferenceLength
};

enum class ProfileFieldWriter {
  Client,  // the account holder edits it
  Server,  // records a decision or upload of ours (verification, registry checks, media): never taken from a client
};

struct ProfileField {
  std::string_view name;
  ProfileFieldKind kind;
  ProfileFieldWriter writer;
};

// Bytes on the server, UTF-16 units in the app: the same for every acceptable reference, which is ASCII
// (a data URL is base64).
inline constexpr std::size_t kMaxImageReferenceLength = 120000;
inline constexpr std::string_view kImageReferencePrefixes[] = {"/api/media/", "/images/", "http://", "https://",
                                                               "data:image/"};

std::span<const ProfileField> profileFields();

// nullptr for a name outside the list.
const ProfileField* findProfileField(std::string_view name);

// An image field's value starts with one of the prefixes (javascript:, data:text/html … never do).
bool hasImageReferencePrefix(std::string_view value);

// The table as the app's generated file carries it:
// {"fields": [{"name", "kind": "value"|"image", "writer": "client"|"server"}, …],
//  "maxImageReferenceLength": n, "imageReferencePrefixes": [...]}
json::Value profileFieldTableJson();

}  // namespace zelvo::accounts
