// Kanji records of the built-in catalogues and of the loaders.
export type LangText = Record<string, string>;

export interface KanjiExample {
  word: string;
  reading: string;
  meaning: LangText;
}

export interface CatalogKanji {
  id: string;
  char: string;
  jlpt: string;
  strokes: number;
  radicals: string[];
  onyomi: string[];
  kunyomi: string[];
  meaning: LangText;
  mnemonic: LangText;
  examples: KanjiExample[];
}

export interface KanjiRecord extends CatalogKanji {
  level: string;
  paths: string[] | null;
}

/** kanji, strokes, components, on, kun, meaning ja uz en ru zh vi ne, example word, reading, example meaning ja uz en ru zh vi ne */
export type CompactKanjiRow = [
  string, number, string, string, string,
  string, string, string, string, string, string, string,
  string, string,
  string, string, string, string, string, string, string,
];
