import { afterEach, describe, expect, it, vi } from 'vitest';
import { BridgeUnavailableError, Channel, invoke, isDesktopHost, type ZelvoIpc } from './bridge';

function installFakeBridge() {
  const callbacks = new Map<number, (payload: unknown) => void>();
  let next = 1;
  const ipc: ZelvoIpc & { calls: Array<[string, unknown]> } = {
    calls: [],
    invoke: vi.fn(async (command: string, args?: Record<string, unknown>) => {
      ipc.calls.push([command, JSON.parse(JSON.stringify(args))]);
      if (command === 'plugin:opener|open_url') throw new Error('refused by the host');
      return { ok: command };
    }),
    registerCallback: (fn) => {
      const id = next++;
      callbacks.set(id, fn);
      return id;
    },
    unregisterCallback: (id) => {
      callbacks.delete(id);
    },
  };
  window.__ZELVO_IPC__ = ipc;
  const send = (id: number, payload: unknown) => callbacks.get(id)?.(payload);
  return { ipc, callbacks, send };
}

afterEach(() => {
  delete window.__ZELVO_IPC__;
});

describe('without the desktop host', () => {
  it('is not the desktop, invoke fails saying the bridge is unavailable, channels are inert', async () => {
    expect(isDesktopHost()).toBe(false);
    await expect(invoke('plugin:process|restart')).rejects.toThrow(/bridge is unavailable/);
    await expect(invoke('plugin:process|restart')).rejects.toBeInstanceOf(BridgeUnavailableError);
    const channel = new Channel(() => {
      throw new Error('never fires');
    });
    expect(JSON.stringify({ onEvent: channel })).toBe('{"onEvent":"__CHANNEL__:0"}');
  });
});

describe('inside the desktop host', () => {
  it('passes commands through and rejects with the host error', async () => {
    const { ipc } = installFakeBridge();
    expect(isDesktopHost()).toBe(true);
    await expect(invoke('plugin:app|version')).resolves.toEqual({ ok: 'plugin:app|version' });
    await expect(invoke('plugin:opener|open_url', { url: 'file:///x' })).rejects.toThrow('refused by the host');
    expect(ipc.calls[0]).toEqual(['plugin:app|version', {}]);
  });

  it('sends the channel as "__CHANNEL__:<id>" in the arguments', async () => {
    const { ipc } = installFakeBridge();
    const channel = new Channel();
    await invoke('plugin:updater|download_and_install', { rid: 1, onEvent: channel });
    expect(ipc.calls[0][1]).toEqual({ rid: 1, onEvent: `__CHANNEL__:${channel.id}` });
    expect(channel.id).toBeGreaterThan(0);
  });

  it('delivers out-of-order messages in index order and unregisters after the end marker', () => {
    const { callbacks, send } = installFakeBridge();
    const got: unknown[] = [];
    const channel = new Channel<string>((m) => got.push(m));
    const arrivals = [
      { index: 2, message: 'c' },
      { index: 4, end: true },
      { index: 0, message: 'a' },
      { index: 0, message: 'duplicate' },
      { index: 3, message: 'd' },
    ];
    for (const p of arrivals) send(channel.id, p);
    expect(got).toEqual(['a']);
    expect(callbacks.has(channel.id)).toBe(true); // index 1 is still missing
    send(channel.id, { index: 1, message: 'b' });
    expect(got).toEqual(['a', 'b', 'c', 'd']);
    expect(callbacks.has(channel.id)).toBe(false);
  });

  it('delivers messages without an index at once, and keeps going when the listener throws', () => {
    const { send } = installFakeBridge();
    const got: unknown[] = [];
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const channel = new Channel((m) => {
      got.push(m);
      if (m === 'boom') throw new Error('listener bug');
    });
    send(channel.id, { message: 'loose' });
    send(channel.id, 'raw text');
    send(channel.id, { index: 0, message: 'boom' });
    send(channel.id, { index: 1, message: 'after' });
    expect(got).toEqual(['loose', 'raw text', 'boom', 'after']);
    expect(error).toHaveBeenCalled();
    error.mockRestore();
  });

  it('an end marker with nothing before it closes at once', () => {
    const { callbacks, send } = installFakeBridge();
    const channel = new Channel();
    send(channel.id, { index: 0, end: true });
    expect(callbacks.has(channel.id)).toBe(false);
  });
});
