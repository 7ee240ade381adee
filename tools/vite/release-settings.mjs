// Settings a release build must be given. A development build talks to the zelvo-server on loopback; a
// release that silently kept that default would ship an app that cannot reach its backend, so a release
// build (ZELVO_RELEASE=1, or `vite build --mode release`) stops with a message instead.

export function isReleaseBuild(env, mode) {
  return env.ZELVO_RELEASE === '1' || mode === 'release';
}

/** The problem with a release build's settings, or null when they are complete. */
export function releaseSettingsProblem(env) {
  const base = (env.VITE_ZELVO_API_BASE ?? '').trim();
  if (!base) {
    return 'a release build needs the backend origin: set VITE_ZELVO_API_BASE (for example https://api.example.jp); only development builds default to http://127.0.0.1:8787';
  }
  let url;
  try {
    url = new URL(base);
  } catch {
    return `VITE_ZELVO_API_BASE is not an address: "${base}"`;
  }
  if (url.protocol !== 'https:') return `VITE_ZELVO_API_BASE must be an https origin in a release build, not "${base}"`;
  if (url.pathname.replace(/\/+$/, '') !== '' || url.search || url.hash || url.username || url.password) {
    return `VITE_ZELVO_API_BASE must be an origin only (scheme, host, port), not "${base}"`;
  }
  return null;
}

export function releaseSettings() {
  return {
    name: 'zelvo-release-settings',
    apply: 'build',
    config(_config, { mode }) {
      if (!isReleaseBuild(process.env, mode)) return;
      const problem = releaseSettingsProblem(process.env);
      if (problem) throw new Error(`release build refused: ${problem}`);
    },
  };
}
