// The translate toggle of the detail screen: the first press fetches the translation, later presses flip
// between it and the Japanese original. A different job or UI language starts over untranslated.
import { useCallback, useEffect, useRef, useState } from 'react';
import { translateListing, type ListingTranslation } from '../applications';
import type { RawRecord } from '../types';

export type { ListingTranslation };
export type Translator = (listing: RawRecord, lang: string, type: 'job') => Promise<ListingTranslation>;

export function useListingTranslation(listing: RawRecord & { id: string }, lang: string, translate: Translator = translateListing) {
  const [shown, setShown] = useState(false);
  const [result, setResult] = useState<ListingTranslation | null>(null);
  const [loading, setLoading] = useState(false);
  const runRef = useRef(0);

  useEffect(() => {
    runRef.current += 1;
    setShown(false);
    setResult(null);
    setLoading(false);
  }, [listing.id, lang]);

  const toggle = useCallback(() => {
    if (result) {
      setShown((s) => !s);
      return;
    }
    if (loading) return;
    const run = ++runRef.current;
    setLoading(true);
    translate(listing, lang, 'job')
      .then((answer) => {
        if (run !== runRef.current) return;
        setResult(answer);
        setShown(true);
      })
      .catch((error: unknown) => console.warn('[jobs] listing translation failed', error))
      .finally(() => {
        if (run === runRef.current) setLoading(false);
      });
  }, [result, loading, translate, listing, lang]);

  return { translation: shown ? result : null, loading, toggle, hasTranslation: result !== null };
}
