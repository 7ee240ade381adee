import { Component, type ErrorInfo, type ReactNode } from 'react';
import { AlertTriangle, RefreshCw, Wrench } from 'lucide-react';
import { tableText } from '../i18n/tableText';
import { session } from '../shared/storage';
import { reportIncident } from './chunkRecovery';

interface Props {
  lang: string;
  children: ReactNode;
}
interface State {
  error: Error | null;
  componentStack: string;
  showDetails: boolean;
  generation: number;
}

/** Last line of defence around the splash and the main layout. */
export class TopErrorBoundary extends Component<Props, State> {
  state: State = { error: null, componentStack: '', showDetails: false, generation: 0 };

  static getDerivedStateFromError(error: Error): Partial<State> {
    return { error };
  }

  componentDidCatch(error: Error, info: ErrorInfo): void {
    this.setState({ componentStack: info.componentStack ?? '' });
    reportIncident('render_error', error, 'shell');
  }

  private repair = () => {
    // The guardian checks and heals local storage when it is present; the shell drops its own
    // per-tab navigation memory, which is what most often replays a crash.
    window.dispatchEvent(new CustomEvent('zelvo:guardian-repair', { detail: { silent: true, freeCaches: true } }));
    session.remove('zelvo_active_tab');
    session.remove('zelvo_profile_subpage');
    this.setState((s) => ({ error: null, componentStack: '', showDetails: false, generation: s.generation + 1 }));
  };

  render() {
    const { error, showDetails, componentStack, generation } = this.state;
    if (!error) return <div key={generation} className="top-slot">{this.props.children}</div>;
    // Straight from the tables, not through the i18n engine: the crash may have come from it.
    const { lang } = this.props;
    return (
      <div className="crash-screen" role="alert" data-screen="crash">
        <div className="crash-card">
          <span className="crash-card__icon"><AlertTriangle size={32} aria-hidden="true" /></span>
          <h1>{tableText(lang, 'crashTitle')}</h1>
          <p className="crash-card__subtitle">{tableText(lang, 'crashSubtitle')}</p>
          <p>{tableText(lang, 'crashMessage')}</p>
          <div className="crash-card__actions">
            <button type="button" className="btn btn--primary" onClick={() => window.location.reload()}>
              <RefreshCw size={18} aria-hidden="true" /> {tableText(lang, 'crashReload')}
            </button>
            <button type="button" className="btn btn--secondary" onClick={this.repair}>
              <Wrench size={18} aria-hidden="true" /> {tableText(lang, 'crashRepair')}
            </button>
          </div>
          <button type="button" className="link-button" aria-expanded={showDetails} onClick={() => this.setState({ showDetails: !showDetails })}>
            {tableText(lang, 'crashDetails')}
          </button>
          {showDetails && (
            <pre className="crash-card__details">{`${error.name}: ${error.message}\n${componentStack}`}</pre>
          )}
        </div>
      </div>
    );
  }
}
