// Writes the app's profile field list (app/session/profileFields.generated.ts) from the engine's table
// (profile_field_list.cpp), which the server applies too. The app needs the list while modules load,
// before the engine module has been fetched, so it is a generated file rather than an engine call.
// After changing the table, build the WebAssembly module and run
//   node core/accounts/profile_fields_ts.mjs [build dir]
// The wasm suite fails while the checked-in file differs from what this script writes.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { instantiateEngine } from '../../app/platform/engine-runtime.js';

const here = dirname(fileURLToPath(import.meta.url));
const repoRoot = resolve(here, '../..');
export const profileFieldsFile = join(repoRoot, 'app', 'session', 'profileFields.generated.ts');

const quote = (text) => `'${text.replace(/\\/g, '\\\\').replace(/'/g, "\\'")}'`;

function list(names, indent = '  ') {
  const lines = [];
  let line = indent;
  for (const name of names.map(quote)) {
    if (line.length + name.length + 2 > 110 && line.trim()) {
      lines.push(line.trimEnd());
      line = indent;
    }
    line += `${name}, `;
  }
  if (line.trim()) lines.push(line.trimEnd());
  return lines.join('\n');
}

/** The TypeScript source for the engine's profileFieldTable answer. */
export function renderProfileFields(table) {
  const names = table.fields.map((f) => f.name);
  const images = table.fields.filter((f) => f.kind === 'image').map((f) => f.name);
  const serverWritten = table.fields.filter((f) => f.writer === 'server').map((f) => f.name);
  return `// Generated from the engine's profile field table (core/accounts/profile_field_list.cpp) by
// core/accounts/profile_fields_ts.mjs: change the table and run the script, never this file.

export const PROFILE_FIELDS = [
${list(names)}
] as const;

/** References to images: kept only with one of the prefixes and within the length. */
export const IMAGE_PROFILE_FIELDS: readonly string[] = [
${list(images)}
];

/** Written by the server alone (verification, registry checks, uploads); a client's value is ignored. */
export const SERVER_WRITTEN_PROFILE_FIELDS: readonly string[] = [
${list(serverWritten)}
];

export const MAX_IMAGE_REFERENCE_LENGTH = ${table.maxImageReferenceLength};

export const IMAGE_REFERENCE_PREFIXES: readonly string[] = [${table.imageReferencePrefixes.map(quote).join(', ')}];
`;
}

export async function expectedProfileFields(buildDir) {
  const engine = await instantiateEngine(readFileSync(join(buildDir, 'wasm', 'zelvo-core.wasm')));
  const [answer] = engine.call([{ fn: 'profileFieldTable', args: [] }]);
  if (!answer.ok) throw new Error(`profileFieldTable: ${answer.error}`);
  return renderProfileFields(answer.value);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const buildDir = resolve(process.argv[2] ?? process.env.ZELVO_BUILD_DIR ?? join(repoRoot, 'build'));
  writeFileSync(profileFieldsFile, await expectedProfileFields(buildDir));
  console.log(`wrote ${profileFieldsFile}`);
}
