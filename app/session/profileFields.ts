// The profile fields that may be kept on the device and copied into applications. Anything else a server
// record carries (tokens, moderation data, internal flags) never reaches a stored profile. The list is the
// engine's (the server takes profile changes for the same fields), generated into a file because modules
// read it while they load, before the engine module is there.
import {
  IMAGE_PROFILE_FIELDS,
  IMAGE_REFERENCE_PREFIXES,
  MAX_IMAGE_REFERENCE_LENGTH,
  PROFILE_FIELDS,
} from './profileFields.generated';

export { PROFILE_FIELDS };

export type ProfileField = (typeof PROFILE_FIELDS)[number];

const IMAGE_FIELDS = new Set(IMAGE_PROFILE_FIELDS);

function isKeepableImage(value: unknown): boolean {
  return typeof value === 'string' && value.length <= MAX_IMAGE_REFERENCE_LENGTH && IMAGE_REFERENCE_PREFIXES.some((prefix) => value.startsWith(prefix));
}

export function pickProfileFields(source: Record<string, unknown> | null | undefined): Partial<Record<ProfileField, unknown>> {
  const out: Partial<Record<ProfileField, unknown>> = {};
  if (!source || typeof source !== 'object') return out;
  for (const field of PROFILE_FIELDS) {
    const value = source[field];
    if (value === undefined) continue;
    if (IMAGE_FIELDS.has(field) && !isKeepableImage(value)) continue;
    out[field] = value;
  }
  return out;
}
