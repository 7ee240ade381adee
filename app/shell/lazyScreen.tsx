import { lazy, Suspense, type ComponentType, type ReactNode } from 'react';
import { ChunkErrorBoundary } from './ChunkErrorBoundary';

/**
 * A screen in its own script file, loaded on first use and guarded by the chunk error boundary.
 * The loader is kept so idle prefetching can warm the same module.
 */
export function lazyScreen<P extends object>(name: string, load: () => Promise<{ default: ComponentType<P> }>, fallback: ReactNode = <ScreenLoading />) {
  const Lazy = lazy(load);
  function Screen(props: P) {
    return (
      <ChunkErrorBoundary name={name}>
        <Suspense fallback={fallback}>
          <Lazy {...props} />
        </Suspense>
      </ChunkErrorBoundary>
    );
  }
  Screen.displayName = `Lazy(${name})`;
  Screen.preload = load;
  return Screen;
}

export function ScreenLoading() {
  return (
    <div className="screen-loading" aria-busy="true">
      <span className="spinner" aria-hidden="true" />
    </div>
  );
}
