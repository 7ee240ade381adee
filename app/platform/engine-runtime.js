// The engine module's runtime, shared by the app (engine.ts) and the WebAssembly tests: instantiates
// the wasm32-wasi reactor module, calls `_initialize` once, and passes batches of calls in and out as
// UTF-8 JSON through the module's exported alloc/free. Long review lists go through `scheduleRecords`
// instead: flat records of doubles copied straight into the module's memory, no JSON per card. No DOM
// or Node APIs, so it runs in both.

const WASI_ERRNO_BADF = 8;
const WASI_ERRNO_SPIPE = 70;

// The engines do no I/O; the C library still links a few WASI functions (stdio clean-up). They get
// stubs that accept and drop output, so a stray diagnostic can never trap the module.
function wasiImports(memoryRef) {
  return {
    fd_write(_fd, iovs, iovsLen, nwrittenPtr) {
      const view = new DataView(memoryRef.memory.buffer);
      let total = 0;
      for (let i = 0; i < iovsLen; i++) total += view.getUint32(iovs + i * 8 + 4, true);
      view.setUint32(nwrittenPtr, total, true);
      return 0;
    },
    fd_close() {
      return WASI_ERRNO_BADF;
    },
    fd_seek() {
      return WASI_ERRNO_SPIPE;
    },
    proc_exit(code) {
      throw new Error(`engine module exited (${code})`);
    },
  };
}

/**
 * @param {BufferSource | WebAssembly.Module} source the module's bytes or a compiled module
 * @returns {Promise<{ call: (calls: {fn: string, args: unknown[]}[]) => {ok: boolean, value?: unknown, error?: string}[], scheduleRecords: (records: Float64Array) => Float64Array, exports: WebAssembly.Exports }>}
 */
export async function instantiateEngine(source) {
  const memoryRef = { memory: null };
  const imports = { wasi_snapshot_preview1: wasiImports(memoryRef) };
  const instance =
    source instanceof WebAssembly.Module
      ? await WebAssembly.instantiate(source, imports)
      : (await WebAssembly.instantiate(source, imports)).instance;
  const x = instance.exports;
  memoryRef.memory = x.memory;
  x._initialize();
  const width = x.zelvo_schedule_record_width();
  if (width !== SCHEDULE_RECORD_WIDTH) throw new Error(`engine module has ${width}-field review records, expected ${SCHEDULE_RECORD_WIDTH}`);
  return { call: (calls) => callBatch(x, calls), scheduleRecords: (records) => scheduleRecords(x, records), exports: x };
}

/**
 * The fields of one review record (study/fsrs_records.hpp in the engine). `state` to `mastery` are the
 * card before the review and, after the call, the card after it (`state` 0 new, 1 learning, 2 review,
 * 3 relearning; `lastReviewAt` NaN when never reviewed; epoch milliseconds); `rating` (1 again, 2 hard,
 * 3 good, 4 easy) and `now` are the review's and stay as given.
 */
export const SCHEDULE_FIELDS = Object.freeze({
  state: 0,
  difficulty: 1,
  stability: 2,
  reps: 3,
  lapses: 4,
  lastReviewAt: 5,
  dueAt: 6,
  scheduledDays: 7,
  mastery: 8,
  rating: 9,
  now: 10,
});
export const SCHEDULE_RECORD_WIDTH = 11;

// One copy in, one call, one copy out: the whole list crosses the boundary as a single block.
function scheduleRecords(x, records) {
  if (!(records instanceof Float64Array) || records.length % SCHEDULE_RECORD_WIDTH !== 0) {
    throw new TypeError(`review records must be a Float64Array of ${SCHEDULE_RECORD_WIDTH} numbers per review`);
  }
  if (records.length === 0) return records;
  const ptr = x.alloc(records.byteLength);
  if (!ptr) throw new Error('engine module is out of memory');
  try {
    new Float64Array(x.memory.buffer, ptr, records.length).set(records);
    x.zelvo_schedule_records(ptr, records.length / SCHEDULE_RECORD_WIDTH);
    records.set(new Float64Array(x.memory.buffer, ptr, records.length));
    return records;
  } finally {
    x.free(ptr);
  }
}

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8');

function callBatch(x, calls) {
  const input = encoder.encode(JSON.stringify(calls));
  const ptr = x.alloc(input.length);
  if (!ptr) throw new Error('engine module is out of memory');
  try {
    new Uint8Array(x.memory.buffer, ptr, input.length).set(input);
    const out = x.zelvo_call(ptr, input.length);
    const size = x.zelvo_result_size();
    // Copy before decoding: the memory may grow (and detach the view) on the next call.
    const text = decoder.decode(new Uint8Array(x.memory.buffer, out, size).slice());
    const parsed = JSON.parse(text);
    if (!Array.isArray(parsed)) throw new Error(parsed && parsed.error ? parsed.error : 'engine call failed');
    return parsed;
  } finally {
    x.free(ptr);
  }
}
