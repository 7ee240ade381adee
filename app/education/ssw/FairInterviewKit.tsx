// Questions a company may fairly ask a driver, each shown in the company's language beside the
// candidate's, under the list of topics the law keeps out of interviews.
import { useState } from 'react';
import { LANGUAGES, pickText, useT } from '../../i18n';
import { INTERVIEW_QUESTIONS, INTERVIEW_WARNING_BODY, INTERVIEW_WARNING_TITLE, type InterviewCategory } from './legalTexts';
import './ssw.css';

const CATEGORY_LABEL: Record<InterviewCategory, { key: string; def: string }> = {
  WORK_CONDITIONS: { key: 'sswKitWorkConditions', def: '労働条件' },
  JOB_DUTIES: { key: 'sswKitJobDuties', def: '仕事の内容' },
  LICENSE_FACTS: { key: 'sswKitLicenseFacts', def: '免許に関する事実' },
  LEGAL_COMPLIANCE: { key: 'sswKitLegalCompliance', def: '法令の遵守' },
};

export interface FairInterviewKitProps {
  /** The candidate's language when known; otherwise the company picks it. */
  candidateLanguage?: string;
}

export function FairInterviewKit({ candidateLanguage }: FairInterviewKitProps) {
  const { t, lang } = useT();
  const [other, setOther] = useState(() => candidateLanguage || (lang === 'en' ? 'ja' : 'en'));
  return (
    <section className="ssw-kit" data-testid="fair-interview-kit">
      <h2 className="section-title">{t('sswKitTitle', '公正な面接キット')}</h2>
      <div className="ssw-kit__warning" role="note">
        <strong>{pickText(lang, INTERVIEW_WARNING_TITLE)}</strong>
        <p>{pickText(lang, INTERVIEW_WARNING_BODY)}</p>
      </div>
      <label className="ssw-field ssw-field--inline">
        <span>{t('sswKitCandidateLanguage', '候補者の言語')}</span>
        <select value={other} onChange={(e) => setOther(e.target.value)} name="candidateLanguage">
          {LANGUAGES.map((l) => <option key={l.code} value={l.code}>{l.name}</option>)}
        </select>
      </label>
      <table className="ssw-kit__table">
        <thead>
          <tr>
            <th scope="col">{t('sswKitCompanyLanguage', '企業側の言語')}</th>
            <th scope="col">{t('sswKitCandidateLanguage', '候補者の言語')}</th>
          </tr>
        </thead>
        <tbody>
          {INTERVIEW_QUESTIONS.map((q) => (
            <tr key={q.id} data-question={q.id}>
              <td lang={lang}>
                <span className="ssw-kit__category">{t(CATEGORY_LABEL[q.category].key, CATEGORY_LABEL[q.category].def)}</span>
                {pickText(lang, q.text)}
              </td>
              <td lang={other}>{pickText(other, q.text)}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </section>
  );
}
