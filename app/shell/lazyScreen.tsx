import { lazy, Suspense, useState, type ComponentType, type ReactNode } from 'react';
import { ChunkErrorBoundary } from './ChunkErrorBoundary';

/**
 * A screen in its own script file, loaded on first use and guarded by the chunk error boundary.
 * The loader is kept so idle prefetching can warm the same module. A screen whose script is already
 * here renders at once: going through Suspense again would hold it back behind the fallback for
 * React's reveal throttle (about 300 ms) although nothing is loading.
 */
export function lazyScreen<P extends object>(name: string, load: () => Promise<{ default: ComponentType<P> }>, fallback: ReactNode = <ScreenLoading />) {
  let loaded: ComponentType<P> | null = null;
  const loadAndKeep = () =>
    load().then((module) => {
      loaded = module.default;
      return module;
    });
  const Lazy = lazy(loadAndKeep);
  function Screen(props: P) {
    // Chosen once per mount, so a screen never swaps its element type (and loses its state) mid-life.
    const [Ready] = useState(() => loaded);
    return (
      <ChunkErrorBoundary name={name}>
        {Ready ? (
          <Ready {...props} />
        ) : (
          <Suspense fallback={fallback}>
            <Lazy {...props} />
          </Suspense>
        )}
      </ChunkErrorBoundary>
    );
  }
  Screen.displayName = `Lazy(${name})`;
  Screen.preload = loadAndKeep;
  return Screen;
}

export function ScreenLoading() {
  return (
    <div className="screen-loading" aria-busy="true">
      <span className="spinner" aria-hidden="true" />
    </div>
  );
}
