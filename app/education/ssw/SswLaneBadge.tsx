// The candidate's hiring track at a glance: icon, short label and timeline, and the headline that says
// what the candidate already holds.
import { useT } from '../../i18n';
import { trackPresentation, type TrackContext } from './trackPresentation';
import './ssw.css';

export interface SswLaneBadgeProps extends TrackContext {
  track: string;
  /** Label and timeline only, for lists and cards. */
  compact?: boolean;
}

export function SswLaneBadge({ track, compact = false, ...context }: SswLaneBadgeProps) {
  const { lang } = useT();
  const shown = trackPresentation(track, lang, context);
  return (
    <div className="ssw-badge" data-testid="ssw-lane-badge" data-track={shown.track} style={{ borderColor: shown.color, background: shown.background, color: shown.textColor }}>
      <span className="ssw-badge__label" style={{ color: shown.textColor }}>
        <span aria-hidden="true">{shown.icon}</span> {shown.shortLabel}
      </span>
      <span className="ssw-badge__timeline">{shown.timeline}</span>
      {!compact && <p className="ssw-badge__headline">{shown.headline}</p>}
    </div>
  );
}
