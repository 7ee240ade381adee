export interface EngineCall {
  fn: string;
  args: unknown[];
}
export interface EngineResult {
  ok: boolean;
  value?: unknown;
  error?: string;
}
export interface EngineInstance {
  call(calls: EngineCall[]): EngineResult[];
  /** Schedules review records (SCHEDULE_RECORD_WIDTH numbers each) in place and returns the same array. */
  scheduleRecords(records: Float64Array): Float64Array;
  exports: WebAssembly.Exports;
}
export function instantiateEngine(source: BufferSource | WebAssembly.Module): Promise<EngineInstance>;
export declare const SCHEDULE_FIELDS: Readonly<{
  state: 0;
  difficulty: 1;
  stability: 2;
  reps: 3;
  lapses: 4;
  lastReviewAt: 5;
  dueAt: 6;
  scheduledDays: 7;
  mastery: 8;
  rating: 9;
  now: 10;
}>;
export declare const SCHEDULE_RECORD_WIDTH: 11;
