// The education and work history lists of the résumé form.
import { Plus, Trash2 } from 'lucide-react';
import { useT } from '../../i18n';
import { EDUCATION_LEVELS, JOB_ROLE_CATEGORIES, pickLocalizedText } from '../../shared/reference';
import { newEducationEntry, newWorkEntry, type EducationEntry, type ResumeForm, type WorkEntry } from './resumeForm';

type Update = (change: (form: ResumeForm) => ResumeForm) => void;

function MonthInput({ label, value, onChange }: { label: string; value: string; onChange: (v: string) => void }) {
  return (
    <label className="rb-field rb-field--small">
      <span>{label}</span>
      <input type="month" value={/^\d{4}-\d{2}$/.test(value) ? value : ''} onChange={(e) => onChange(e.target.value)} />
    </label>
  );
}

export function EducationEditor({ form, update }: { form: ResumeForm; update: Update }) {
  const { t, lang } = useT();
  const change = (id: string, patch: Partial<EducationEntry>) =>
    update((f) => ({ ...f, educationHistory: f.educationHistory.map((e) => (e.id === id ? { ...e, ...patch } : e)) }));
  return (
    <section className="rb-section" data-section="education">
      <h2>{t('rbSectionEducation', '学歴')}</h2>
      {form.educationHistory.map((entry) => {
        const current = entry.isCurrent || /^present$/i.test(entry.endDate);
        return (
          <div key={entry.id} className="rb-entry" data-entry="education">
            <label className="rb-field"><span>{t('rbSchool', '学校名')}</span>
              <input value={entry.school} onChange={(e) => change(entry.id, { school: e.target.value })} /></label>
            <label className="rb-field"><span>{t('rbMajor', '専攻')}</span>
              <input value={entry.major} onChange={(e) => change(entry.id, { major: e.target.value })} /></label>
            <label className="rb-field"><span>{t('rbDegreeLevel', '学校の種類')}</span>
              <select value={entry.degreeLevel} onChange={(e) => change(entry.id, { degreeLevel: e.target.value })}>
                <option value="">{t('rbChoose', '選択してください')}</option>
                {EDUCATION_LEVELS.map((l) => <option key={l.id} value={l.id}>{pickLocalizedText(lang, l.labels)}</option>)}
              </select></label>
            <div className="rb-row">
              <MonthInput label={t('rbStart', '開始')} value={entry.startDate} onChange={(v) => change(entry.id, { startDate: v })} />
              {!current && <MonthInput label={t('rbEnd', '終了')} value={entry.endDate} onChange={(v) => change(entry.id, { endDate: v })} />}
              <label className="rb-check"><input type="checkbox" checked={current}
                onChange={(e) => change(entry.id, { isCurrent: e.target.checked, endDate: e.target.checked ? 'Present' : '' })} /> {t('rbStillStudying', '在学中')}</label>
            </div>
            <button type="button" className="btn btn--ghost btn--small" onClick={() => update((f) => ({ ...f, educationHistory: f.educationHistory.filter((e) => e.id !== entry.id) }))}>
              <Trash2 size={16} aria-hidden="true" /> {t('rbRemove', '削除')}
            </button>
          </div>
        );
      })}
      <button type="button" className="btn btn--secondary btn--small" data-action="add-education" onClick={() => update((f) => ({ ...f, educationHistory: [...f.educationHistory, newEducationEntry()] }))}>
        <Plus size={16} aria-hidden="true" /> {t('rbAddEducation', '学歴を追加')}
      </button>
    </section>
  );
}

export function WorkEditor({ form, update }: { form: ResumeForm; update: Update }) {
  const { t, lang } = useT();
  const change = (id: string, patch: Partial<WorkEntry>) =>
    update((f) => ({ ...f, workHistory: f.workHistory.map((e) => (e.id === id ? { ...e, ...patch } : e)) }));
  return (
    <section className="rb-section" data-section="work">
      <h2>{t('rbSectionWork', '職歴')}</h2>
      {form.workHistory.map((entry) => (
        <div key={entry.id} className="rb-entry" data-entry="work">
          <label className="rb-field"><span>{t('rbCompany', '会社名')}</span>
            <input value={entry.company} onChange={(e) => change(entry.id, { company: e.target.value })} /></label>
          <label className="rb-field"><span>{t('rbPosition', '職種・役職')}</span>
            <input value={entry.position} onChange={(e) => change(entry.id, { position: e.target.value })} /></label>
          <label className="rb-field"><span>{t('rbRole', '職種カテゴリー')}</span>
            <select value={entry.roleCategory} onChange={(e) => change(entry.id, { roleCategory: e.target.value })}>
              <option value="">{t('rbChoose', '選択してください')}</option>
              {JOB_ROLE_CATEGORIES.map((r) => <option key={r.id} value={r.id}>{pickLocalizedText(lang, r.labels)}</option>)}
            </select></label>
          <div className="rb-row">
            <MonthInput label={t('rbStart', '開始')} value={entry.startDate} onChange={(v) => change(entry.id, { startDate: v })} />
            {!entry.isCurrent && <MonthInput label={t('rbEnd', '終了')} value={entry.endDate} onChange={(v) => change(entry.id, { endDate: v })} />}
            <label className="rb-check"><input type="checkbox" checked={entry.isCurrent}
              onChange={(e) => change(entry.id, { isCurrent: e.target.checked, endDate: e.target.checked ? '' : entry.endDate })} /> {t('rbStillWorking', '在職中')}</label>
          </div>
          <button type="button" className="btn btn--ghost btn--small" onClick={() => update((f) => ({ ...f, workHistory: f.workHistory.filter((e) => e.id !== entry.id) }))}>
            <Trash2 size={16} aria-hidden="true" /> {t('rbRemove', '削除')}
          </button>
        </div>
      ))}
      <button type="button" className="btn btn--secondary btn--small" data-action="add-work" onClick={() => update((f) => ({ ...f, workHistory: [...f.workHistory, newWorkEntry()] }))}>
        <Plus size={16} aria-hidden="true" /> {t('rbAddWork', '職歴を追加')}
      </button>
    </section>
  );
}
