import { describe, expect, it } from 'vitest';
import { pickProfileFields } from './profileFields';

describe('pickProfileFields', () => {
  it('copies only whitelisted, defined fields', () => {
    expect(pickProfileFields({ fullName: 'Taro', password: 'x', token: 't', phone: undefined, workHistory: [] })).toEqual({ fullName: 'Taro', workHistory: [] });
  });

  it.each([
    ['/api/media/12', true],
    ['https://cdn.example.com/a.png', true],
    ['data:image/png;base64,AAAA', true],
    ['javascript:alert(1)', false],
    ['data:text/html,<b>', false],
    [`data:image/png;base64,${'A'.repeat(120_001)}`, false],
    [42, false],
  ])('image field %s kept: %s', (value, kept) => {
    expect('avatar' in pickProfileFields({ avatar: value })).toBe(kept);
  });
});
