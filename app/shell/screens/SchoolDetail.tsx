import { useEffect, useState } from 'react';
import { ArrowLeft, GraduationCap, Mail, MapPin, Phone, TrainFront } from 'lucide-react';
import { useT } from '../../i18n';
import { fetchSchool } from '../../jobs/api';
import { normalizeSchoolListing } from '../../jobs/normalize';
import type { SchoolListing } from '../../jobs/types';
import { hasAppliedTo, useApplications, type Application } from '../../jobs/applications';
import { useShell } from '../ShellContext';
import type { SelectedSchool } from '../shellTypes';

type Load = { state: 'loading' } | { state: 'ready'; school: SchoolListing } | { state: 'missing' };

const DISCLOSED_STAGES = new Set(['interview', 'accepted', 'hired', 'enrolled']);

/** The user's own application to this school (not a referral they made, not withdrawn). */
function ownApplication(apps: readonly Application[], schoolId: string): Application | null {
  return apps.find((a) => String(a.schoolId ?? '') === schoolId && !a.isSimulatedReferral && !a.isReferredByMe && a.status !== 'withdrawn') ?? null;
}

/**
 * An address is shown only roughly until an interview is arranged: the first two parts of a
 * comma-separated address, else its first three words.
 */
export function maskedAddress(address: string): string {
  const text = address.trim();
  if (!text) return '';
  if (text.includes(',')) return text.split(',').map((p) => p.trim()).filter(Boolean).slice(0, 2).join(', ');
  return text.split(/\s+/).slice(0, 3).join(' ');
}

/** One driving school in the academy: what it teaches, what it costs, where it is and how to reach it. */
export function SchoolDetail({ selected, onBack }: { selected: SelectedSchool; onBack: () => void }) {
  const { t } = useT();
  const { userRole } = useShell();
  const { schoolApplications, applyToSchool } = useApplications();
  const [load, setLoad] = useState<Load>(() => {
    const known = selected.record ? normalizeSchoolListing(selected.record) : null;
    return known ? { state: 'ready', school: known } : { state: 'loading' };
  });

  // The listing as the server has it now; what the opener handed over shows meanwhile.
  useEffect(() => {
    let live = true;
    fetchSchool(selected.id).then(
      (record) => {
        const school = normalizeSchoolListing(record);
        if (live) setLoad(school && school.isActive !== false ? { state: 'ready', school } : { state: 'missing' });
      },
      () => live && setLoad((now) => (now.state === 'ready' ? now : { state: 'missing' })),
    );
    return () => {
      live = false;
    };
  }, [selected.id]);

  const back = (
    <button type="button" className="link-button back-row" onClick={onBack} data-action="school-back">
      <ArrowLeft size={18} aria-hidden="true" /> {t('back', '戻る')}
    </button>
  );

  if (load.state !== 'ready') {
    return (
      <section className="school-detail" data-school-detail={selected.id} data-state={load.state}>
        {back}
        <p className="school-detail__status" role="status">
          {load.state === 'loading' ? t('schoolLoading', '読み込み中…') : t('schoolNotFound', 'この教習所の掲載は終了しています。')}
        </p>
      </section>
    );
  }

  const { school } = load;
  const own = ownApplication(schoolApplications, school.id);
  const disclosed = own ? DISCLOSED_STAGES.has(own.status) : false;
  const phoneHidden = school.phoneMode === 'interview_only' && !disclosed;
  const phone = phoneHidden ? '' : school.phone || (typeof own?.targetPhone === 'string' ? own.targetPhone : '');
  const address = school.fullAddress || school.location;
  const station = typeof school.station === 'string' ? school.station : typeof school.nearestStation === 'string' ? school.nearestStation : '';
  const canApply = userRole !== 'company' && userRole !== 'agency';
  const applied = hasAppliedTo(schoolApplications, school.id);

  return (
    <section className="school-detail" data-school-detail={school.id} data-state="ready">
      {back}
      <div className="school-detail__photo">
        {school.image ? <img src={school.image} alt="" /> : <GraduationCap size={48} aria-hidden="true" />}
      </div>
      <h1 className="school-detail__name">{school.name}</h1>
      <p className="school-detail__price">
        {school.price || t('schoolCustomPrice', '料金は要相談')}
        {school.discount && <span className="badge">{school.discount}</span>}
      </p>
      {school.courses.length > 0 && (
        <>
          <h2 className="section-title">{t('schoolCourses', 'コース')}</h2>
          <ul className="chip-list">{school.courses.map((c) => <li key={c} className="chip">{t(c, c)}</li>)}</ul>
        </>
      )}
      {school.description && <p className="school-detail__desc">{school.description}</p>}
      <dl className="school-detail__facts">
        {address && (
          <div>
            <dt><MapPin size={16} aria-hidden="true" /> {t('schoolAddress', '住所')}</dt>
            <dd>{disclosed ? address : <>{maskedAddress(address)} <span className="muted">({t('schoolAddressMaskedNotice', '詳細な住所は面接設定時に開示されます')})</span></>}</dd>
          </div>
        )}
        {station && (
          <div>
            <dt><TrainFront size={16} aria-hidden="true" /> {t('schoolStation', '最寄り駅')}</dt>
            <dd>{station}</dd>
          </div>
        )}
        <div>
          <dt><Phone size={16} aria-hidden="true" /> {t('schoolPhone', '電話番号')}</dt>
          <dd data-phone={phone ? 'shown' : 'hidden'}>{phone ? <a href={`tel:${phone}`}>{phone}</a> : t('schoolPhoneHidden', '面接・申込後に開示されます')}</dd>
        </div>
        {school.email && (
          <div>
            <dt><Mail size={16} aria-hidden="true" /> {t('schoolEmail', 'メール')}</dt>
            <dd><a href={`mailto:${school.email}`}>{school.email}</a></dd>
          </div>
        )}
      </dl>
      {canApply && (
        <button type="button" className="btn btn--primary school-detail__apply" disabled={applied} data-action="school-apply"
          onClick={() => void applyToSchool(school as unknown as Record<string, unknown>)}>
          {applied ? t('schoolApplied', '申込済み') : t('schoolApplyNow', '入校を申し込む')}
        </button>
      )}
    </section>
  );
}
