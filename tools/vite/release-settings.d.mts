import type { Plugin } from 'vite';
type Env = Record<string, string | undefined>;
export function isReleaseBuild(env: Env, mode?: string): boolean;
export function releaseSettingsProblem(env: Env): string | null;
export function releaseSettings(): Plugin;
