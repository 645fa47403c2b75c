/*
 * Turns a result code into a fixed German sentence for the user, with a general sentence for a
 * value that matches no case.
 */
#include "host/api/MessageCatalog.h"

namespace vexo::host {

std::string MessageCatalog::getText(ResultCode code) const {
    using enum ResultCode;
    // There is no default label, so a compiler with switch warnings enabled can point out an
    // enumerator that was added without a sentence.
    switch (code) {
    case ok: return "Die Verarbeitung war fehlerfrei.";
    case errorsFound: return "Die Prüfung hat Fehler gefunden.";
    case hintsFound: return "Die Prüfung hat Hinweise ergeben.";
    case generalFailure: return "Die Verarbeitung ist gescheitert.";
    case noSelectList: return "Es gibt keine Auswahllisten.";
    case fileSystemEnvironment:
        return "Das Arbeitsverzeichnis oder das temporäre Verzeichnis lässt sich nicht bestimmen.";
    case unexpectedPayload: return "Die Nutzdaten liegen nicht in der erwarteten Form vor.";
    case testDateInRealCase: return "Ein Testdatum darf nur für einen Testfall gesetzt sein.";
    case internalFailure: return "Ein interner Fehler ist aufgetreten.";
    case invalidRecipient: return "Der Empfänger im NutzdatenHeader ist kein bekanntes Finanzamt.";
    case invalidPath: return "Ein Dateipfad ist ungültig oder nicht zugänglich.";
    case invalidTestDate: return "Das eingestellte Testdatum ist ungültig.";
    case unsupportedOperation: return "Das Plug-in unterstützt diese Operation nicht.";
    case duplicateTicket: return "Ein Nutzdatenticket kommt mehrfach vor.";
    case readFailed: return "Die Datei ließ sich nicht als E-Bilanz einlesen.";
    case collectiveData: return "Die Datei enthält mehr als einen Nutzdatenblock; Sammeldaten sind nicht erlaubt.";
    case pdfNotWritable: return "Die PDF-Datei lässt sich nicht anlegen oder beschreiben.";
    }
    // Stands after the switch because an enum can hold a number that has no enumerator, for
    // instance after a cast. Such a value gets this text, so the function returns a sentence for
    // every input.
    return "Das Plug-in hat mit einem unbekannten Code geantwortet.";
}

} // namespace vexo::host
