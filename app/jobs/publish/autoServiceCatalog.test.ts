import { describe, expect, it } from 'vitest';
import { blankServiceForm, normalizeServiceRecord, servicePriceYen } from './autoServiceCatalog';

describe('the workshop record', () => {
  it('fills defaults and applies the limits before it is sent', () => {
    const form = {
      ...blankServiceForm({ companyName: '豊洲モータース' }), title: '  大型車検 ', shopName: '', serviceCategory: 'space_travel', certificationType: 'unknown',
      languages: [' en ', ''], basePriceYen: '３８，５００円', vehicleClasses: ['heavy_truck_10t', ' '],
      serviceMenu: [...Array.from({ length: 12 }, (_, i) => ({ name: `項目${i}`, priceYen: -5 + i, duration: 'x'.repeat(80) })), { name: ' ', priceYen: 1, duration: '' }],
    };
    const record = normalizeServiceRecord(form, '豊洲モータース');
    expect(record).toMatchObject({
      title: '大型車検', shopName: '豊洲モータース', serviceCategory: 'shaken', certificationType: 'general_service', languages: ['EN'],
      basePriceYen: 38500, vehicleClasses: ['heavy_truck_10t'], phoneMode: 'public',
    });
    const menu = record.serviceMenu as { priceYen: number; duration: string }[];
    expect([menu.length, menu[0].priceYen, menu[0].duration.length]).toEqual([10, 0, 60]);
    expect(normalizeServiceRecord({ ...form, languages: [] }, '').languages).toEqual(['JP']);
  });

  it.each([
    ['its base price', { basePriceYen: 38500, priceDisplay: '¥9,999', serviceMenu: [{ priceYen: 100 }] }, 38500],
    ['the amount in its price text', { basePriceYen: 0, priceDisplay: '¥12,800〜' }, 12800],
    ['its cheapest menu line', { basePriceYen: 0, priceDisplay: '要見積', serviceMenu: [{ priceYen: 0 }, { priceYen: 5500 }, { priceYen: 3300 }] }, 3300],
    ['nothing: no price', { basePriceYen: 0, priceDisplay: '' }, 0],
  ])('is compared by %s', (_name, record, price) => {
    expect(servicePriceYen(record)).toBe(price);
  });
});
