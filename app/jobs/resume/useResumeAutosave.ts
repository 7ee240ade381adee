// The form's state and its autosave into the profile: 800 ms after the last change, and at once when the
// page closes (unmount or the tab going away) or before a PDF is made. A failed save keeps the form as it
// is on screen and is retried with the next change or flush.
import { useCallback, useEffect, useRef, useState } from 'react';
import { pickProfileFields } from '../../session/profileFields';
import { formFromProfile, formToProfileChanges, type ResumeForm } from './resumeForm';

export const AUTOSAVE_DELAY_MS = 800;

export type SaveState = 'idle' | 'pending' | 'saving' | 'saved' | 'failed';

export function useResumeAutosave(
  profile: Record<string, unknown>,
  save: (changes: Record<string, unknown>) => Promise<unknown>,
): {
  form: ResumeForm;
  update: (change: (form: ResumeForm) => ResumeForm) => void;
  flush: () => Promise<void>;
  saveState: SaveState;
} {
  const [form, setForm] = useState<ResumeForm>(() => formFromProfile(profile));
  const [saveState, setSaveState] = useState<SaveState>('idle');
  const formRef = useRef(form);
  const dirty = useRef(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const profileRef = useRef(profile);
  const saveRef = useRef(save);
  const mounted = useRef(true);
  useEffect(() => {
    profileRef.current = profile;
    saveRef.current = save;
  }, [profile, save]);

  const flush = useCallback(async () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
    if (!dirty.current) return;
    dirty.current = false;
    if (mounted.current) setSaveState('saving');
    try {
      await saveRef.current(pickProfileFields(formToProfileChanges(formRef.current, profileRef.current)));
      if (mounted.current) setSaveState('saved');
    } catch {
      dirty.current = true;
      if (mounted.current) setSaveState('failed');
    }
  }, []);

  const update = useCallback(
    (change: (form: ResumeForm) => ResumeForm) => {
      const next = change(formRef.current);
      if (next === formRef.current) return;
      formRef.current = next;
      dirty.current = true;
      setForm(next);
      setSaveState('pending');
      if (timer.current) clearTimeout(timer.current);
      timer.current = setTimeout(() => void flush(), AUTOSAVE_DELAY_MS);
    },
    [flush],
  );

  useEffect(() => {
    mounted.current = true;
    const onHide = () => void flush();
    window.addEventListener('pagehide', onHide);
    return () => {
      window.removeEventListener('pagehide', onHide);
      mounted.current = false;
      void flush();
    };
  }, [flush]);

  return { form, update, flush, saveState };
}
