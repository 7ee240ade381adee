import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { changeLanguage, initI18n } from '../../i18n';
import { LocationPickerSheet } from './LocationPickerSheet';

beforeAll(() => {
  initI18n('ja');
});
afterEach(cleanup);

const items = ['札幌市', { id: 'tokyo', name: '東京都' }, { value: 'osaka', label: '大阪府', icon: '🏯' }];

describe('LocationPickerSheet', () => {
  it('filters by name or id and picks a value', () => {
    const onSelect = vi.fn();
    const onClose = vi.fn();
    render(<LocationPickerSheet open title="Prefecture" items={items} selected="TOKYO" onSelect={onSelect} onClose={onClose} />);
    expect(screen.getByRole('option', { selected: true }).textContent).toContain('東京都');
    fireEvent.change(screen.getByRole('searchbox'), { target: { value: 'osa' } });
    expect(screen.getAllByRole('option')).toHaveLength(1);
    fireEvent.click(screen.getByText('大阪府'));
    expect(onSelect).toHaveBeenCalledWith('osaka');
    expect(onClose).toHaveBeenCalled();
  });

  it('says when nothing matches and returns a trimmed typed value', () => {
    const onSelect = vi.fn();
    render(<LocationPickerSheet open title="City" items={items} allowCustom onSelect={onSelect} onClose={() => {}} />);
    fireEvent.change(screen.getByRole('searchbox'), { target: { value: 'zzz' } });
    expect(screen.getByText('該当する項目が見つかりません')).toBeTruthy();
    fireEvent.change(screen.getByRole('textbox'), { target: { value: '  余市町  ' } });
    fireEvent.submit(screen.getByRole('textbox').closest('form')!);
    expect(onSelect).toHaveBeenCalledWith('余市町');
  });

  it('speaks the reader\'s language', async () => {
    await changeLanguage('ru');
    render(<LocationPickerSheet open title="Город" items={[]} allowCustom onSelect={() => {}} onClose={() => {}} />);
    expect(screen.getByText('Ничего не найдено')).toBeTruthy();
    expect(screen.getByText('Другое (ввести вручную):')).toBeTruthy();
    await changeLanguage('ja');
  });
});
