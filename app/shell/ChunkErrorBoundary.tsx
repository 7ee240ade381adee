import { Component, type ReactNode } from 'react';
import { RotateCw } from 'lucide-react';
import { GUARDIAN_CHUNK_RELOAD_KEY, isChunkLoadError, reloadOnce, reportIncident } from './chunkRecovery';

interface Props {
  name: string;
  retryLabel?: string;
  children: ReactNode;
}
interface State {
  error: unknown;
  attempt: number;
}

/**
 * Wraps every lazily loaded screen. A script that failed to load reloads the page (once per 15 s);
 * after that, or for any other render error, the screen shows the error and a retry button.
 */
export class ChunkErrorBoundary extends Component<Props, State> {
  state: State = { error: null, attempt: 0 };

  static getDerivedStateFromError(error: unknown): Partial<State> {
    return { error };
  }

  componentDidCatch(error: unknown): void {
    if (isChunkLoadError(error)) {
      reportIncident('stale_bundle', error, this.props.name);
      reloadOnce(GUARDIAN_CHUNK_RELOAD_KEY);
    } else {
      reportIncident('render_error', error, this.props.name);
    }
  }

  private retry = () => {
    if (isChunkLoadError(this.state.error)) {
      window.location.reload();
      return;
    }
    this.setState((s) => ({ error: null, attempt: s.attempt + 1 }));
  };

  render() {
    const { error, attempt } = this.state;
    if (!error) return <div key={attempt} className="screen-slot">{this.props.children}</div>;
    const message = (error as Error)?.message || 'Render Error';
    return (
      <div className="chunk-error" role="alert" data-screen-error={this.props.name}>
        <p className="chunk-error__message">{message}</p>
        <button type="button" className="btn btn--primary" onClick={this.retry}>
          <RotateCw size={18} aria-hidden="true" />
          {this.props.retryLabel ?? '再試行 / Qayta yuklash'}
        </button>
      </div>
    );
  }
}
