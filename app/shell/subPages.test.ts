import { describe, expect, it } from 'vitest';
import { resolveSubPage } from './subPages';

describe('resolveSubPage', () => {
  it.each([
    // requested, role, result
    ['my-ads', 'company', { page: 'my_ads' }],
    ['my-ads', 'driver', { page: 'main' }],
    ['my-ads', 'guest', { signIn: true }],
    ['my-ads', 'agency', { page: 'my_ads' }],
    ['company-ssw', 'company', { page: 'tips_guide' }],
    ['company_ssw', 'driver', { page: 'main' }],
    ['company-ssw', 'agency', { page: 'main' }],
    ['employees', 'agency', { page: 'main' }],
    ['saved', 'driver', { page: 'saved_items' }],
    ['saved-items', 'company', { page: 'main' }],
    ['saved', 'guest', { signIn: true }],
    ['verified-agencies', 'guest', { page: 'verified_agencies' }],
    ['verified-agencies', 'company', { page: 'main' }],
    ['personal_info', 'driver', { page: 'personalInfo' }],
    ['personal', 'guest', { signIn: true }],
    ['agency-pool', 'agency', { page: 'agency_pool' }],
    ['agency-pool', 'company', { page: 'main' }],
    ['agency-rso', 'guest', { signIn: true }],
    ['support', 'guest', { signIn: true }],
    ['settings', 'guest', { page: 'settings' }],
    ['tips-guide', 'guest', { page: 'tips_guide' }],
    ['resume-builder', 'driver', { page: 'resume_builder' }],
    ['shoukai', 'company', { page: 'my_shoukai' }],
    ['nonsense', 'driver', { page: 'main' }],
    ['', 'driver', { page: 'main' }],
    [undefined, 'guest', { page: 'main' }],
    ['  my-ads  ', 'company', { page: 'my_ads' }],
  ] as const)('%s for %s', (requested, role, expected) => {
    expect(resolveSubPage(requested, role)).toEqual(expected);
  });
});
