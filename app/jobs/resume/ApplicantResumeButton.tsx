// The company side's "download résumé" for one application: the same JIS document, made from the profile
// fields the application carries.
import { Download } from 'lucide-react';
import { useState } from 'react';
import { useT } from '../../i18n';
import { generateRirekishoBlob } from './resumeGenerator';
import { saveResumeBlob } from './saveResume';

export function ApplicantResumeButton({ application }: { application: { applicantInfo?: Record<string, unknown> } }) {
  const { t } = useT();
  const [busy, setBusy] = useState(false);
  const [failed, setFailed] = useState(false);
  const info = application.applicantInfo ?? {};
  const download = async () => {
    setBusy(true);
    setFailed(false);
    try {
      const blob = await generateRirekishoBlob(info);
      saveResumeBlob(blob, typeof info.fullName === 'string' ? info.fullName : '');
    } catch {
      setFailed(true);
    } finally {
      setBusy(false);
    }
  };
  return (
    <>
      <button type="button" className="btn btn--secondary btn--small" data-action="applicant-resume" disabled={busy} onClick={() => void download()}>
        <Download size={16} aria-hidden="true" /> {busy ? t('resumePreparing', 'PDFを作成中…') : t('rbApplicantResume', '履歴書PDF')}
      </button>
      {failed && <span className="rb-hint" role="alert">{t('pdfError', 'PDFを作成できませんでした。もう一度お試しください。')}</span>}
    </>
  );
}
