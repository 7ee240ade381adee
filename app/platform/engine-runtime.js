// The engine module's runtime, shared by the app (engine.ts) and the WebAssembly tests: instantiates
// the wasm32-wasi reactor module, calls `_initialize` once, and passes batches of calls in and out as
// UTF-8 JSON through the module's exported alloc/free. No DOM or Node APIs, so it runs in both.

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
 * @returns {Promise<{ call: (calls: {fn: string, args: unknown[]}[]) => {ok: boolean, value?: unknown, error?: string}[], exports: WebAssembly.Exports }>}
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
  return { call: (calls) => callBatch(x, calls), exports: x };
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
