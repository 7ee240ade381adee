import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { initI18n } from '../../i18n';
import { loadTestEngine } from '../../platform/testing/engine';
import { CandidateDocumentPassport } from './CandidateDocumentPassport';
import { loadPrepDraft } from './prepDraft';

beforeAll(async () => {
  initI18n('en');
  await loadTestEngine();
});
beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});
afterEach(cleanup);

const badgeTrack = () => screen.getByTestId('ssw-lane-badge').getAttribute('data-track');
const field = (name: string) => document.querySelector(`[name="${name}"]`) as HTMLInputElement;

describe('the Document Passport', () => {
  it('saves each change into the draft, reports it to the host and reclassifies at once', () => {
    const onChange = vi.fn();
    render(<CandidateDocumentPassport owner="u1" profile={{ residenceCountry: 'UZ' }} onChange={onChange} />);
    expect(badgeTrack()).toBe('TRACK_PREP');
    expect(document.querySelectorAll('[data-row]')).toHaveLength(7);
    expect(document.querySelector('[data-warning="my-number"]')!.textContent).toContain('Never enter your My Number');

    fireEvent.change(field('visaStatus'), { target: { value: '特定活動' } });
    fireEvent.change(field('foreignLicenseIssueDate'), { target: { value: '2020-01-01' } });
    fireEvent.change(field('stayDaysConfirmed'), { target: { value: '120' } });
    expect(onChange).toHaveBeenCalledTimes(2); // the day count is kept when the field is left
    fireEvent.blur(field('stayDaysConfirmed'));

    expect(badgeTrack()).toBe('TRACK_B_IN_JP_CONVERT');
    expect(onChange.mock.calls.map(([facts]) => facts)).toEqual([
      { visaStatus: '特定活動', residesInJapan: true },
      { foreignLicenseIssueDate: '2020-01-01' },
      { stayDaysConfirmed: 120 },
    ]);
    expect(loadPrepDraft('u1').candidatePassport).toEqual({ visaStatus: '特定活動', residesInJapan: true, foreignLicenseIssueDate: '2020-01-01', stayDaysConfirmed: 120 });
  });

  it('shows a company the candidate\'s consents and deposit confirmation without letting it change them', () => {
    render(<CandidateDocumentPassport owner="company-view" viewer="company" profile={{ thirdPartySharingConsentGranted: true, confirmedNoDepositOrPenalty: true }} />);
    expect(field('thirdPartySharingConsentGranted').checked).toBe(true);
    expect(field('thirdPartySharingConsentGranted').closest('fieldset')!.disabled).toBe(true);
    expect(field('confirmedNoDepositOrPenalty').disabled).toBe(true);
    expect(field('jlptLevel').disabled).toBe(false);
  });

  it('lets an agency keep the candidate\'s consents editable but not the deposit confirmation, and a preview writes nothing', () => {
    const { unmount } = render(<CandidateDocumentPassport owner="agency-view" viewer="agency" profile={{}} />);
    expect(field('privacyPurposeAgreed').closest('fieldset')!.disabled).toBe(false);
    expect(field('confirmedNoDepositOrPenalty').disabled).toBe(true);
    unmount();

    const onChange = vi.fn();
    render(<CandidateDocumentPassport owner="u2" readOnly profile={{}} onChange={onChange} />);
    expect(field('jlptLevel').disabled).toBe(true);
    expect(document.querySelector('[data-action="import-passport"]')).toBeNull();
    expect(loadPrepDraft('u2')).toEqual({});
  });

  it('names what is wrong with an import and keeps the draft', () => {
    render(<CandidateDocumentPassport owner="u3" profile={{}} />);
    fireEvent.change(field('jlptLevel'), { target: { value: 'N3' } });
    for (const [input, message] of [
      ['   ', 'Nothing to import. Paste a code or choose a file.'],
      ['{broken', 'This is not a valid share code or JSON file.'],
      ['[1, 2]', 'This file does not contain a passport.'],
    ]) {
      fireEvent.change(field('importText'), { target: { value: input } });
      fireEvent.click(screen.getByText('Import'));
      expect(screen.getByRole('alert').textContent).toBe(message);
    }
    expect(loadPrepDraft('u3').candidatePassport).toEqual({ jlptLevel: 'N3' });
  });

  it('stays away while the toolkit is switched off, unless forced', () => {
    sessionStorage.setItem('zelvo_feature_ssw_toolkit', 'false');
    const { container, rerender } = render(<CandidateDocumentPassport owner="u4" profile={{}} />);
    expect(container.innerHTML).toBe('');
    rerender(<CandidateDocumentPassport owner="u4" profile={{}} force />);
    expect(screen.getByTestId('candidate-document-passport')).toBeTruthy();
  });
});
