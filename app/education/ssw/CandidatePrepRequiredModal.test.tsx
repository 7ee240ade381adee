import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { initI18n } from '../../i18n';
import { loadTestEngine } from '../../platform/testing/engine';
import CandidatePrepRequiredModal from './CandidatePrepRequiredModal';
import { prepItemsFor } from './prepItems';

beforeAll(async () => {
  initI18n('en');
  await loadTestEngine();
});
afterEach(cleanup);

describe('the preparation items', () => {
  it.each([
    ['the server\'s items, upper-cased, aliases mapped, each once', ['ssw_classnk_exam', 'LICENSE_OR_90DAY_STAY', 'SSW_EXAM', 'japanese_n3'], null, ['SSW_EXAM', 'STAY_90_DAYS', 'JAPANESE_N3']],
    ['the three defaults when the answer names none', [], null, ['SSW_EXAM', 'JAPANESE_N4_OR_JFT', 'STAY_90_DAYS']],
    ['the three defaults when the answer has no list', undefined, null, ['SSW_EXAM', 'JAPANESE_N4_OR_JFT', 'STAY_90_DAYS']],
    ['the roll-call video for a readiness result without one', ['STAY_90_DAYS'], { hasTenkoVideo: false }, ['STAY_90_DAYS', 'TENKO_VIDEO']],
    ['no roll-call video item when the result has one', ['STAY_90_DAYS', 'TENKO_VIDEO'], { hasTenkoVideo: true }, ['STAY_90_DAYS', 'TENKO_VIDEO']],
    ['nothing added without a readiness result', ['STAY_90_DAYS'], null, ['STAY_90_DAYS']],
  ])('%s', (_name, items, readiness, expected) => {
    expect(prepItemsFor(items, readiness)).toEqual(expected);
  });
});

describe('the preparation notice', () => {
  const props = { open: true, jobTitle: '大型ドライバー（特定技能）', onClose: () => undefined, onOpenPassport: () => undefined };

  it('lists each item in the interface language, an unknown one by its code', () => {
    render(<CandidatePrepRequiredModal {...props} missingItems={['SSW_EXAM', 'stay_90_days', 'NEW_RULE_X']} />);
    const items = [...document.querySelectorAll('[data-prep-item]')].map((li) => [li.getAttribute('data-prep-item'), li.textContent]);
    expect(items).toEqual([
      ['SSW_EXAM', 'Motor Transport SSW1 Sector Exam pass date'],
      ['STAY_90_DAYS', 'Foreign license issue/expiry dates & >= 90-day stay in issuing country'],
      ['NEW_RULE_X', 'NEW_RULE_X'],
    ]);
    expect(screen.getByText('Job: 大型ドライバー（特定技能）')).toBeTruthy();
  });

  it('offers only the destinations this build has, and closes before going there', () => {
    const onClose = vi.fn();
    const onOpenPassport = vi.fn(() => expect(onClose).toHaveBeenCalled());
    const { rerender } = render(<CandidatePrepRequiredModal {...props} missingItems={[]} onClose={onClose} onOpenPassport={onOpenPassport} />);
    expect(document.querySelector('[data-action="record-tenko"]')).toBeNull();
    expect(document.querySelector('[data-action="agency-hub"]')).toBeNull();
    fireEvent.click(screen.getByText('📋 Complete Document Passport in 2 Mins'));
    expect(onOpenPassport).toHaveBeenCalledTimes(1);

    const onOpenAgencyHub = vi.fn();
    rerender(<CandidatePrepRequiredModal {...props} missingItems={[]} onClose={onClose} onOpenPassport={onOpenPassport} onOpenAgencyHub={onOpenAgencyHub} />);
    fireEvent.click(screen.getByText('🤝 Free Consultation with Licensed RSO / Agency (¥0)'));
    expect(onOpenAgencyHub).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByText('Prepare Later (Close)'));
    expect(onClose).toHaveBeenCalledTimes(3);
  });
});
