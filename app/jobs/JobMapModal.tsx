// Where the shown jobs are: a truck pin per job with coordinates over raster tiles, the chosen job
// focused, and a preview card for the tapped pin. The pins are our own HTML icons rather than Leaflet's
// image markers (those resolve their images relative to the stylesheet, which breaks once bundled), so
// when the tiles cannot load (offline) the pins still stand on a plain background and nothing throws.
import { useEffect, useMemo, useRef, useState } from 'react';
import L from 'leaflet';
import 'leaflet/dist/leaflet.css';
import { X } from 'lucide-react';
import { useT } from '../i18n';
import { useDialogFocus } from './detail/useDialogFocus';
import { JOB_MAP_TILE_URL } from './config';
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
const TOKYO_STATION: L.LatLngTuple = [35.6812, 139.7671];
const TILE_ATTRIBUTION = '<a href="https://maps.gsi.go.jp/development/ichiran.html" target="_blank" rel="noopener noreferrer">国土地理院</a>';

const located = (j: JobListing) => typeof j.lat === 'number' && typeof j.lng === 'number' && Number.isFinite(j.lat) && Number.isFinite(j.lng);

function pinIcon(selected: boolean): L.DivIcon {
  return L.divIcon({
    className: selected ? 'job-pin on' : 'job-pin',
    html: '<span aria-hidden="true">🚚</span>',
    iconSize: [PIN, PIN],
    iconAnchor: [PIN / 2, PIN],
  });
}

export function JobMapModal({ jobs, focusId, onClose, onOpenJob }: Props) {
  const { t } = useT();
  const placed = useMemo(() => jobs.filter(located), [jobs]);
  const [selected, setSelected] = useState<string | undefined>(focusId);
  const canvas = useRef<HTMLDivElement>(null);
  const map = useRef<L.Map | null>(null);
  const markers = useRef(new Map<string, L.Marker>());
  const dialog = useRef<HTMLDivElement>(null);
  const closeButton = useRef<HTMLButtonElement>(null);
  // Keyboard users start on the close button, stay in the map while it is open, and return to the chip.
  useDialogFocus(dialog, onClose, closeButton);

  useEffect(() => {
    if (!canvas.current) return;
    const created = L.map(canvas.current, { center: TOKYO_STATION, zoom: 9, minZoom: 5, maxZoom: 18 });
    // A failed tile only fires 'tileerror' and stays hidden; the grey background shows through.
    L.tileLayer(JOB_MAP_TILE_URL, { minZoom: 5, maxZoom: 18, attribution: TILE_ATTRIBUTION }).addTo(created);
    map.current = created;
    const placedMarkers = markers.current;
    return () => {
      created.remove();
      map.current = null;
      placedMarkers.clear();
    };
  }, []);

  useEffect(() => {
    const m = map.current;
    if (!m) return;
    const layer = L.layerGroup().addTo(m);
    const placedMarkers = markers.current;
    for (const job of placed) {
      const marker = L.marker([job.lat!, job.lng!], { icon: pinIcon(false), title: job.title, alt: job.title, keyboard: true });
      marker.on('click', () => setSelected(job.id));
      marker.addTo(layer);
      placedMarkers.set(job.id, marker);
    }
    const focus = placed.find((j) => j.id === focusId);
    if (focus) m.setView([focus.lat!, focus.lng!], 13);
    else if (placed.length) m.fitBounds(L.latLngBounds(placed.map((j) => [j.lat!, j.lng!] as L.LatLngTuple)), { padding: [40, 40], maxZoom: 12 });
    return () => {
      layer.remove();
      placedMarkers.clear();
    };
  }, [placed, focusId]);

  useEffect(() => {
    for (const [id, marker] of markers.current) marker.getElement()?.classList.toggle('on', id === selected);
  }, [selected, placed]);

  const chosen = placed.find((j) => j.id === selected);

  return (
    <div ref={dialog} tabIndex={-1} className="job-map-backdrop" role="dialog" aria-modal="true" aria-label={t('feedShowMap', '地図で見る')}>
      <div className="job-map">
        <button ref={closeButton} type="button" className="feed-icon-button job-map-close" onClick={onClose} aria-label={t('feedCloseMap', '地図を閉じる')}>
          <X size={18} aria-hidden="true" />
        </button>
        <div ref={canvas} className="job-map-canvas" style={{ width: WIDTH, height: HEIGHT }} />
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

export default JobMapModal;
