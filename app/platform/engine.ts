// The shared C++ engines in the app: the WebAssembly module is fetched from the bundle and instantiated
// once at start; afterwards every call is synchronous. Screens call whole batches (a list of listings
// in, a list of results out), never one field at a time from render code.
import { instantiateEngine, type EngineInstance, type EngineResult } from './engine-runtime.js';
import type { EngineArgs, EngineFunctionName, EngineValue, TypedEngineCall } from './engineFunctions';

export type { EngineArgs, EngineFunctionName, EngineValue, TypedEngineCall } from './engineFunctions';

export const ENGINE_URL = '/wasm/zelvo-core.wasm';

export class EngineError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'EngineError';
  }
}

let instance: EngineInstance | null = null;
let loading: Promise<EngineInstance> | null = null;

/** Loads the module once; later calls return the same promise. A failed load may be retried. */
export function loadEngine(url: string = ENGINE_URL): Promise<EngineInstance> {
  if (instance) return Promise.resolve(instance);
  if (!loading) {
    loading = (async () => {
      const response = await fetch(url);
      if (!response.ok) throw new EngineError(`engine module not available (${response.status})`);
      const bytes = await response.arrayBuffer();
      instance = await instantiateEngine(bytes);
      return instance;
    })();
    loading.catch(() => {
      loading = null;
    });
  }
  return loading;
}

/** For tests and tools that already hold the module bytes. */
export async function loadEngineFrom(bytes: BufferSource): Promise<EngineInstance> {
  instance = await instantiateEngine(bytes);
  loading = Promise.resolve(instance);
  return instance;
}

export function engineReady(): boolean {
  return instance !== null;
}

function engine(): EngineInstance {
  if (!instance) throw new EngineError('engine module not loaded yet (await loadEngine() at start-up)');
  return instance;
}

/** Runs a batch of calls; each result is the engine's value or an EngineError. */
export function callEngineBatch<K extends EngineFunctionName>(
  calls: readonly TypedEngineCall<K>[],
): (EngineValue<K> | EngineError)[] {
  if (calls.length === 0) return [];
  return engine()
    .call([...calls])
    .map((r: EngineResult) => (r.ok ? (r.value as EngineValue<K>) : new EngineError(r.error ?? 'engine call failed')));
}

/** One call (for values computed once, such as picker data); throws on an engine error. */
export function callEngine<K extends EngineFunctionName>(fn: K, ...args: EngineArgs<K>): EngineValue<K> {
  const [result] = callEngineBatch([{ fn, args } as TypedEngineCall<K>]);
  if (result instanceof EngineError) throw result;
  return result;
}

/** The same function over many argument lists in one crossing. */
export function mapEngine<K extends EngineFunctionName>(fn: K, argLists: EngineArgs<K>[]): EngineValue<K>[] {
  return callEngineBatch(argLists.map((args) => ({ fn, args }) as TypedEngineCall<K>)).map((r) => {
    if (r instanceof EngineError) throw r;
    return r;
  });
}
