import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { initI18n } from '../../../i18n';
import { installFakeBackend, json } from '../../../shared/testing/fakes';
import type { Application } from '../types';
import { PostOfferBar } from './PostOfferBar';

beforeAll(() => initI18n('ja'));
beforeEach(() => localStorage.clear());
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

const accepted = (fields: Partial<Application> = {}): Application => ({ id: 'app_1', serverId: 'app_1', status: 'accepted', ...fields });
const pressed = () => screen.getAllByRole('button', { pressed: true }).map((b) => b.getAttribute('data-step')).filter(Boolean);

describe('the post-offer bar', () => {
  it('a step the RSO case refuses goes back, and says so', async () => {
    const backend = installFakeBackend({ 'PATCH /api/agency/rso-cases/case_1': () => json(409, { error: 'busy' }) });
    render(<PostOfferBar app={accepted({ rsoAssignment: { id: 'case_1', statusStep: 2, name: '東京支援センター', isaRsoNumber: '19登-000001' } })} onReload={async () => undefined} />);
    expect(screen.getByText(/支援機関: 東京支援センター \(19登-000001\)/)).toBeTruthy();
    fireEvent.click(document.querySelector('[data-step="4"]')!);
    expect(pressed()).toEqual(['4']);
    await screen.findByText(/ステップを更新できませんでした/);
    expect(pressed()).toEqual(['2']);
    expect(backend.calls[0].body).toEqual({ statusStep: 4, currentStep: 4, stepNumber: 4, stepKey: 'gaimen_training', applicationId: 'app_1' });
  });

  it('without a case the step stays on this device; the visa draft waits for consent and then says it is not ready', () => {
    const backend = installFakeBackend({});
    const { unmount } = render(<PostOfferBar app={accepted()} onReload={async () => undefined} />);
    fireEvent.click(document.querySelector('[data-step="3"]')!);
    expect(localStorage.getItem('zelvo_post_offer_step_app_1')).toBe('3');
    expect((document.querySelector('[data-action="visa-draft"]') as HTMLButtonElement).disabled).toBe(true);
    expect(document.querySelector('[data-visa-locked]')).toBeTruthy();
    unmount();
    render(<PostOfferBar app={accepted({ applicantInfo: { thirdPartySharingConsentGranted: true } })} onReload={async () => undefined} />);
    expect(pressed()).toEqual(['3']);
    fireEvent.click(document.querySelector('[data-action="visa-draft"]')!);
    expect(document.querySelector('[data-unavailable="visa-draft"]')).toBeTruthy();
    expect(backend.calls).toEqual([]);
  });

  it('connects a chosen verified RSO and reloads the applications', async () => {
    const backend = installFakeBackend({
      'GET /api/agencies/verified': () => json(200, { agencies: [{ id: 'ag_1', name: '大阪支援機構', isaRsoNumber: '20登-1' }, { id: 'ag_2', name: '東京支援センター' }] }),
      'POST /api/applications/app_1/assign-rso': () => json(200, { success: true }),
    });
    const onReload = vi.fn(async () => undefined);
    render(<PostOfferBar app={accepted()} onReload={onReload} />);
    fireEvent.click(document.querySelector('[data-action="connect-rso"]')!);
    const select = (await waitFor(() => {
      const found = document.querySelector('select[name="rsoAgency"]');
      if (!found) throw new Error('no picker yet');
      return found;
    })) as HTMLSelectElement;
    fireEvent.change(select, { target: { value: 'ag_2' } });
    fireEvent.click(document.querySelector('[data-action="assign-rso"]')!);
    await screen.findByText(/登録支援機関と連携しました/);
    expect(backend.callsTo('/api/applications/app_1/assign-rso')[0].body).toEqual({ agencyId: 'ag_2' });
    expect(onReload).toHaveBeenCalledTimes(1);
  });
});
