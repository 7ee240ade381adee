// Where the shown jobs are: a pin per job with coordinates, the chosen job focused, and a preview card
// for the tapped pin. Pins are laid out by their own coordinates over a plain background, so the map
// works offline and never turns into an error page.
import { useMemo, useState } from 'react';
import { X } from 'lucide-react';
import { useT } from '../i18n';
import type { JobListing } from './types';

interface Props {
  jobs: JobListing[];
  focusId?: string;
  onClose: () => void;
  onOpenJob?: (job: JobListing) => void;
}

const WIDTH = 360;
const HEIGHT = 420;
const PIN = 36;

export function JobMapModal({ jobs, focusId, onClose, onOpenJob }: Props) {
  const { t } = useT();
  const placed = useMemo(() => jobs.filter((j) => Number.isFinite(j.lat) && Number.isFinite(j.lng) && j.lat !== null && j.lng !== null), [jobs]);
  const [selected, setSelected] = useState<string | undefined>(focusId);
  const focus = placed.find((j) => j.id === focusId);

  // Bounds: around the focused job (about zoom 13), else all pins with a 40 px border.
  const view = useMemo(() => {
    if (focus) return { minLat: focus.lat! - 0.03, maxLat: focus.lat! + 0.03, minLng: focus.lng! - 0.04, maxLng: focus.lng! + 0.04 };
    if (!placed.length) return { minLat: 35.0, maxLat: 36.4, minLng: 139.0, maxLng: 140.5 };
    const lats = placed.map((j) => j.lat!), lngs = placed.map((j) => j.lng!);
    const pad = (a: number, b: number) => Math.max((b - a) * 0.12, 0.05);
    const [minLat, maxLat, minLng, maxLng] = [Math.min(...lats), Math.max(...lats), Math.min(...lngs), Math.max(...lngs)];
    return { minLat: minLat - pad(minLat, maxLat), maxLat: maxLat + pad(minLat, maxLat), minLng: minLng - pad(minLng, maxLng), maxLng: maxLng + pad(minLng, maxLng) };
  }, [focus, placed]);

  const project = (j: JobListing) => ({
    left: 40 + ((j.lng! - view.minLng) / (view.maxLng - view.minLng || 1)) * (WIDTH - 80) - PIN / 2,
    top: 40 + ((view.maxLat - j.lat!) / (view.maxLat - view.minLat || 1)) * (HEIGHT - 80) - PIN,
  });
  const chosen = placed.find((j) => j.id === selected);

  return (
    <div className="job-map-backdrop" role="dialog" aria-modal="true" aria-label={t('feedShowMap', '地図で見る')}>
      <div className="job-map">
        <button type="button" className="feed-icon-button job-map-close" onClick={onClose} aria-label={t('feedCloseMap', '地図を閉じる')}>
          <X size={18} />
        </button>
        <div className="job-map-canvas" style={{ width: WIDTH, height: HEIGHT }}>
          {placed.map((j) => (
            <button key={j.id} type="button" className={j.id === selected ? 'job-pin on' : 'job-pin'} style={{ ...project(j), width: PIN, height: PIN }}
              onClick={() => setSelected(j.id)} aria-label={j.title}>
              🚚
            </button>
          ))}
        </div>
        {chosen && (
          <div className="job-map-preview">
            {chosen.logo && <img className="job-logo" src={chosen.logo} alt="" />}
            <div>
              <p className="job-company">{chosen.company}</p>
              <p className="job-title">{chosen.title}</p>
              <p className="job-salary">{chosen.salary}</p>
            </div>
            <button type="button" className="feed-button primary" onClick={() => onOpenJob?.(chosen)}>{t('feedOpenJob', '求人を見る')}</button>
          </div>
        )}
      </div>
    </div>
  );
}
