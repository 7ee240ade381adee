import { useMemo, useState } from 'react';
import { Check } from 'lucide-react';
import { AppSheet } from '../../ui/AppSheet';
import { tableText, useT } from '../../i18n';
import './LocationPickerSheet.css';

export type PickerItem =
  | string
  | { value?: string; id?: string; name?: string; label?: string; icon?: string; country?: string };

export interface LocationPickerSheetProps {
  open: boolean;
  onClose: () => void;
  title: string;
  items: PickerItem[];
  selected?: string | null;
  onSelect: (value: string) => void;
  /** Offer a field for a value that is not in the list. */
  allowCustom?: boolean;
  searchPlaceholder?: string;
}

interface Row {
  value: string;
  id: string;
  name: string;
  icon?: string;
  country?: string;
}

function toRow(item: PickerItem): Row {
  if (typeof item === 'string') return { value: item, id: item, name: item };
  const name = item.name ?? item.label ?? item.value ?? item.id ?? '';
  const id = item.id ?? item.value ?? name;
  return { value: item.value ?? id, id, name, icon: item.icon, country: item.country };
}

/** A searchable list of places (prefectures, cities, lines, stations) on the shared bottom sheet. */
export function LocationPickerSheet({
  open,
  onClose,
  title,
  items,
  selected,
  onSelect,
  allowCustom = false,
  searchPlaceholder,
}: LocationPickerSheetProps) {
  const { lang } = useT();
  const [query, setQuery] = useState('');
  const [custom, setCustom] = useState('');
  const rows = useMemo(() => items.map(toRow), [items]);
  const q = query.trim().toLowerCase();
  const shown = q ? rows.filter((r) => r.name.toLowerCase().includes(q) || r.id.toLowerCase().includes(q)) : rows;
  const sel = (selected ?? '').toLowerCase();
  const isSelected = (r: Row) => sel !== '' && (r.id.toLowerCase() === sel || r.name.toLowerCase() === sel);

  const choose = (value: string) => {
    onSelect(value);
    onClose();
  };

  return (
    <AppSheet open={open} onClose={onClose} title={title} className="sheet--tall place-picker">
      <input
        className="place-picker__search"
        type="search"
        value={query}
        placeholder={searchPlaceholder ?? tableText(lang, 'placePickerSearch')}
        aria-label={searchPlaceholder ?? tableText(lang, 'placePickerSearch')}
        onChange={(e) => setQuery(e.target.value)}
        data-autofocus
      />
      <ul className="place-picker__list" role="listbox" aria-label={title}>
        {shown.map((r) => (
          <li key={`${r.id}\u0000${r.name}`} role="option" aria-selected={isSelected(r)}>
            <button
              type="button"
              className={`place-picker__item${isSelected(r) ? ' place-picker__item--selected' : ''}`}
              onClick={() => choose(r.value)}
            >
              {r.icon ? <span className="place-picker__icon" aria-hidden="true">{r.icon}</span> : null}
              <span className="place-picker__name">{r.name}</span>
              {r.country ? <span className="place-picker__country">{r.country}</span> : null}
              {isSelected(r) ? <Check size={18} aria-hidden="true" /> : null}
            </button>
          </li>
        ))}
      </ul>
      {shown.length === 0 ? <p className="place-picker__empty">{tableText(lang, 'placePickerNothingFound')}</p> : null}
      {allowCustom ? (
        <form
          className="place-picker__custom"
          onSubmit={(e) => {
            e.preventDefault();
            const value = custom.trim();
            if (value) choose(value);
          }}
        >
          <label>
            <span>{tableText(lang, 'placePickerCustomLabel')}</span>
            <input type="text" value={custom} onChange={(e) => setCustom(e.target.value)} />
          </label>
          <button type="submit" disabled={!custom.trim()}>
            {tableText(lang, 'placePickerUse')}
          </button>
        </form>
      ) : null}
    </AppSheet>
  );
}
