// Files the app reads that are generated from the engine's own data: the checked-in copy must be what its
// generator writes now, or the app and the engines would disagree.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { expectedPrefectureNames, prefectureNamesFile } from '../../core/places/prefecture_names_ts.mjs';
import { expectedProfileFields, profileFieldsFile } from '../../core/accounts/profile_fields_ts.mjs';
import { buildDir } from './engine.mjs';

test('the prefecture names of the translation tables are those of the place data', () => {
  assert.equal(readFileSync(prefectureNamesFile, 'utf8'), expectedPrefectureNames(),
    'app/i18n/locales/prefectureNames.ts is stale: run node core/places/prefecture_names_ts.mjs');
});

test('the app keeps the profile fields of the engine table the server applies', async () => {
  assert.equal(readFileSync(profileFieldsFile, 'utf8'), await expectedProfileFields(buildDir),
    'app/session/profileFields.generated.ts is stale: run node core/accounts/profile_fields_ts.mjs');
});
