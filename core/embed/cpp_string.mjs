// A C++ string literal holding exactly the UTF-8 bytes of `s`, for the build scripts that compile data
// tables into the engines. Every byte outside printable ASCII (and "?", so no trigraph can form) is an
// octal escape, which keeps the generated source plain ASCII whatever the compiler's input charset.
export function cppString(s) {
  let out = '"';
  for (const byte of Buffer.from(s, 'utf8')) {
    if (byte === 0x22) out += '\\"';
    else if (byte === 0x5c) out += '\\\\';
    else if (byte >= 0x20 && byte < 0x7f && byte !== 0x3f) out += String.fromCharCode(byte);
    else out += '\\' + byte.toString(8).padStart(3, '0');
  }
  return out + '"';
}
