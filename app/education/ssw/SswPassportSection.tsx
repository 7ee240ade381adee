// The Document Passport as a section of the driver's profile. It opens by itself when the preparation
// notice sent the driver here (the request may arrive before or after this section mounts), and stores
// every change in the account's profile, where the server reads the facts when the driver applies.
import { useCallback, useEffect, useRef, useState } from 'react';
import { ChevronDown, ChevronRight } from 'lucide-react';
import { useT } from '../../i18n';
import { pickProfileFields, useAuth } from '../../session';
import { CandidateDocumentPassport, type PassportViewer } from './CandidateDocumentPassport';
import type { PassportFacts } from './passportModel';
import { OPEN_PASSPORT_EVENT, PASSPORT_SECTION_ID, takeOpenPassportRequest } from './passportRequest';
import { isSswToolkitEnabled, rememberSswToolkitOn } from './toolkitSwitch';
import './ssw.css';

export interface SswPassportSectionProps {
  owner: string;
  profile: Record<string, unknown>;
  viewer?: PassportViewer;
  readOnly?: boolean;
  senderName?: string;
}

export default function SswPassportSection({ owner, profile, viewer = 'driver', readOnly = false, senderName = '' }: SswPassportSectionProps) {
  const { t } = useT();
  const auth = useAuth();
  const sectionRef = useRef<HTMLElement>(null);
  const [open, setOpen] = useState(false);
  const [forced, setForced] = useState(false);
  // Profile writes go one after another, so an older answer never lands after a newer change.
  const queue = useRef<Promise<unknown>>(Promise.resolve());

  const openSection = useCallback(() => {
    rememberSswToolkitOn();
    setForced(true);
    setOpen(true);
  }, []);

  useEffect(() => {
    if (takeOpenPassportRequest()) openSection();
    const onRequest = () => {
      if (takeOpenPassportRequest()) openSection();
    };
    window.addEventListener(OPEN_PASSPORT_EVENT, onRequest);
    return () => window.removeEventListener(OPEN_PASSPORT_EVENT, onRequest);
  }, [openSection]);

  useEffect(() => {
    if (open && forced) sectionRef.current?.scrollIntoView({ behavior: 'smooth', block: 'start' });
  }, [open, forced]);

  const store = useCallback((facts: PassportFacts) => {
    const changes = pickProfileFields(facts);
    if (Object.keys(changes).length === 0 || !auth.user) return;
    queue.current = queue.current
      .then(() => auth.updateProfile(changes))
      .catch((error: unknown) => console.warn('[ssw] the passport change was not stored in the profile', error));
  }, [auth]);

  if (!forced && !isSswToolkitEnabled()) return null;

  return (
    <section ref={sectionRef} id={PASSPORT_SECTION_ID} className="ssw-section" data-open={String(open)}>
      <button type="button" className="menu-row ssw-section__toggle" aria-expanded={open} aria-controls={`${PASSPORT_SECTION_ID}-body`} data-action="toggle-passport"
        onClick={() => (open ? setOpen(false) : openSection())}>
        <span>📋 {t('sswPassportTitle', '書類パスポート')}</span>
        {open ? <ChevronDown size={18} aria-hidden="true" /> : <ChevronRight size={18} aria-hidden="true" />}
      </button>
      {open && (
        <div id={`${PASSPORT_SECTION_ID}-body`}>
          <CandidateDocumentPassport owner={owner} profile={profile} viewer={viewer} readOnly={readOnly} senderName={senderName} senderRole="driver" onChange={store} force />
        </div>
      )}
    </section>
  );
}
