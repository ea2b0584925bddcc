#pragma once
// The record editor's decisions that need no widget and no database: the
// gate of a loading, saving or printing step by the record's exam type, the
// pages each type shows, the body-mass index with its class, the age and
// CPF texts of the identification panel, the fitness statements restored
// from their packed text and the coupling of the fitness choice with the
// conclusion date. The editor (TfrmFichaMedicaCad) and the save call them;
// nothing here throws.

#include "medical_record/TiposFicha.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace EditorFicha {

// Whether a step applies to the record's exam type (the TIPO_EXAME code,
// never the text of the editor's exam-type panel). "Gravação" passes for
// every type; "AtualizaRiscos", "Consistencia Ficha Medica", "Lançamento de
// Riscos", "mostrar grade de impressão" and "lançamento de exames" pass for
// every type but the eight non-occupational ones; any other name never
// passes.
bool ProcessaTipoExame(const QString& tipoExame, const QString& processo);
// The eight non-occupational types: "5", "6", "R", "7", "8", "9", "A", "P".
bool naoOcupacional(const QString& tipoExame);

// The fitness statements and their message group, by the type: hidden for
// the fitness certificate ("7") and PNE ("9"), and for a dismissal when
// DEMISSIONAL_APTO_TRAB_ALT is above 0; the disabled-person report check
// only for PNE.
struct VisibilidadeAptidoes {
    bool mensagemEAptidoes = true;
    bool laudoPCD = false;
};
VisibilidadeAptidoes visibilidadeAptidoes(const QString& tipoExame, int demissionalAptoTrabAlt);

// The pages and controls the type shows (ProcessaPaginasVisiveis).
struct Paginas {
    bool dadosGerais = true, anamnese = true, finalizacao = true, homologacao = false;
    // The sub-pages of "Finalização"; nothing: unchanged.
    std::optional<bool> conclusao, riscos, exames, observacoes, parceira;
    bool pcmso = true, baixaAutomatica = true;
    bool observacaoAso = true; // "Observação ASO:" label and memo
    bool tudoDeObservacoesPNE = true; // the final remarks, opinion, ICD grid and buttons, Ctrl+Enter labels
    bool tituloRiscos = false; // the "Riscos: " title and the risk label
    enum class Ativa { Nenhuma, Anamnese, Finalizacao, Homologacao };
    Ativa ativa = Ativa::Nenhuma;
    enum class SubAtiva { Nenhuma, Observacoes, Exames };
    SubAtiva subAtiva = SubAtiva::Nenhuma;
};
// Under VARIANTE_Y only the first state applies. `coordenacaoTipo` is the
// selected client's CLIENTE.COORDENACAO_TIPO ("Parceira" only for 2).
Paginas paginasVisiveis(const QString& tipoExame, bool varianteY, int coordenacaoTipo);

// Body-mass index ------------------------------------------------------------

struct IMC {
    double indice = 0; // unrounded; 0 when weight or height is missing
    QString rotulo; // "IMC: 24"; "IMC: " when the index is not positive
    int classe = -1; // 0..7, -1 for none (a negative index)
};
// Weight in kilograms, height in centimetres.
IMC CalculaIMC(double pesoKg, double alturaCm);
// The class of an index (-1 below 0).
int classeIMC(double indice);
// The eight captions in class order ("SUB" ... "SUPER SUPER\nOBESO MÓRBIDO").
const std::array<QString, 8>& legendasIMC();

// Identification panel ---------------------------------------------------------

// "" for 0, "1 ano." for 1, "n anos." above (a birth after the date: "").
QString textoIdade(const QDate& nascimento, const QDate& data);
// "999.999.999-99" when the text holds exactly 11 digits; nothing otherwise
// (the label keeps what it had).
std::optional<QString> textoCPF(const QString& cpf);

// Fitness statements -------------------------------------------------------------

// What the packed text restores: the message group's choice (0..4, the
// last set item among the first five; nothing when none is set) and the
// twelve statements that are set (unset items change nothing). An empty,
// short or malformed text restores nothing it does not hold.
struct Restauracao {
    std::optional<int> mensagem;
    std::array<bool, 12> marcadas {};
};
Restauracao restauraAptidoes(const QString& texto);

// The fitness choice and the conclusion date: "A" or "I" with no date take
// `hoje`; any other choice clears the date.
QDate dataConclusaoAposEscolha(const QString& situacao, const QDate& atual, const QDate& hoje);

// The attendance state (STATUS_ATENDIDO) after the fitness choice: a record
// still waiting ("N" or none) is attended ("S") once it is decided "A" or "I";
// a state the operator chose stays.
QString statusAposEscolha(const QString& status, const QString& situacao);

// The message group's choice for a group's OBS_ASO_APTO_TRAB_ALT (1, 4, 5, 6
// to the first four choices); nothing for any other value.
std::optional<int> escolhaMensagem(int obsAsoAptoTrabAlt);

} // namespace EditorFicha
