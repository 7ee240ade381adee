import type { Plugin } from 'vite';
export function engineWasm(file: string): Plugin;
