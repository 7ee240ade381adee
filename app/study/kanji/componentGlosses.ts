// Glosses of the 107 components the generated mnemonics name, in the seven interface languages.
import { COMPONENT_GLOSS_TABLE } from '../generated/componentGlossTable';

const UI = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'] as const;


export const COMPONENT_GLOSSES: Record<string, Record<string, string>> = {};
for (const line of COMPONENT_GLOSS_TABLE.trim().split('\n')) {
  const [key, rest] = [line.slice(0, line.indexOf(':')), line.slice(line.indexOf(':') + 1)];
  const parts = rest.split('|');
  COMPONENT_GLOSSES[key] = Object.fromEntries(UI.map((lang, i) => [lang, parts[i]]));
}
