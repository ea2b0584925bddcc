#pragma once
// The next periodic date of a record (FICHA_MEDICA.DATA_RETORNO): one rule
// from the periodicity of the clinical exam of the employee's PCMSO group
// (ESCOPO_PCMSO.PERIODICIDADE_EXAME_CLINICO), the employee's age and the
// audiometry overrides, in the three variants that compute it: the
// new-record dialog, the record editor and the batch closing. Pure; the
// callers read the group, the parameters and the record's exams and pass
// them in.
//
// Where the variants differ:
//   point                    dialog            editor                  batch
//   base date                exam date         conclusion (Apto/       given date
//                                              Inapto) or exam date
//   recompute                always            editorRecalcula         always
//   DEMISSIONAL              no date           no date                 a date
//   client without contract  1 year, no text   1 year, no text         not distinguished
//   no group                 1 year            PARAMETROS default      no date
//   admission + audiometry   not applied       exam date + 12 months   exam date + 12 months,
//                                              unless kept by PCMSO    before every rule
//   exam "003" (VARIANTE_H)  not applied       exam date + 12 months   the same, unless the
//                                                                      audiometry rule applied
//   periodicity text         yes               yes                     none
// Every variant adds six months for "S".

#include <QDate>
#include <QString>

#include <optional>

namespace ProximoPeriodico {

enum class Variante { Dialogo, Editor, Lote };

struct Entrada {
    QDate base; // the date the periodicity is added to
    QDate dataExame; // the record's exam date (age, audiometry rules)
    QDate nascimento; // the employee's birth date
    QString tipoExame; // the record's TIPO_EXAME code
    // The group's PERIODICIDADE_EXAME_CLINICO; nothing when the employee has
    // no group.
    std::optional<QString> periodicidadeGrupo;
    bool clienteSemContrato = false; // the selected client is the walk-in client
    QString periodicidadePadrao; // PARAMETROS.PERIODICIDADE_EXAME_CLINICO (editor); empty = null
    bool manterPeriodicidadePCMSO = false; // PARAMETROS_GERAIS.MANTER_PERIODICIDADE_PCMSO >= 1
    // Editor: the record holds the exam of the type described "AUDIOMETRIA"
    // and the exam type is ADMISSIONAL. Batch: the employee's most recent
    // occupational record is ADMISSIONAL and holds exam "AUD".
    bool admissaoComAudiometria = false;
    bool varianteH = false; // VarianteInstalacao is VARIANTE_H
    bool temExame003 = false; // the record holds exam "003"
};

struct Resultado {
    QDate data; // invalid: no date
    // The periodicity text; nothing leaves the shown text as it was.
    std::optional<QString> texto;
    bool textoVisivel = true; // false: the text and its label are hidden
};

Resultado calcula(Variante v, const Entrada& e);

// Editor: whether the stored date is computed again (empty, a new record,
// equal to the conclusion date, an ADMISSIONAL record, or VARIANTE_B with a
// conclusion date).
struct EstadoEditor {
    QDate dataRetorno;
    QDate dataConclusao;
    bool inclusao = false;
    bool admissional = false;
    bool varianteB = false;
};
bool editorRecalcula(const EstadoEditor& e);

// Editor: the base date. With the choice "Apto" or "Inapto" the conclusion
// date, today when it is empty (the caller stores it); otherwise the exam
// date.
QDate editorBase(bool aptoOuInapto, const QDate& dataConclusao, const QDate& dataExame, const QDate& hoje);

// The help window's text, line by line ("" between paragraphs).
const QStringList& textoDica();

} // namespace ProximoPeriodico
