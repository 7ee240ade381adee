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
  exports: WebAssembly.Exports;
}
export function instantiateEngine(source: BufferSource | WebAssembly.Module): Promise<EngineInstance>;
