// Word rows of the built-in vocabulary packs and the items the pack functions return.
export type Level = 'N5' | 'N4' | 'N3' | 'N2' | 'N1';
export const LEVELS: Level[] = ['N5', 'N4', 'N3', 'N2', 'N1'];

/** word, reading, pos, verbClass, pitchDownstep, meaning ja uz en ru zh vi ne, exampleJa, exampleReading, example uz en ru zh vi ne */
export type PackRow = [
  string, string, string, string, number,
  string, string, string, string, string, string, string,
  string, string,
  string, string, string, string, string, string,
];

export interface VocabPack {
  prefix: string;
  jlpt: string;
  rows: PackRow[];
}

export type LangText = Record<string, string>;

export interface VocabItem {
  id: string;
  pack: string;
  jlpt: string;
  word: string;
  reading: string;
  pos: string;
  verbClass?: string;
  pitchDownstep: number | null;
  meaning: LangText;
  exampleJa: string;
  exampleReading: string;
  exampleMeaning: LangText;
  unitNumber?: number;
  unitKey?: string;
}
