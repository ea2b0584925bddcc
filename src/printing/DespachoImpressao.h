#pragma once
// The print run after a record is saved, as data: what the print selection
// answered (SelecaoImpressao), the 46 numbered forms with their captions,
// and the plan of one run (planoImpressao): the printouts in their fixed
// order, after the exam-type rules (the header of a homologation, the
// disability declaration of a PNE, the fitness certificate, the exam check of
// a sporadic or repeated exam). Also the anamnesis record's data: the
// employee block's document and marital-status texts and the fourteen
// anamnesis sections. Pure; the dispatcher (screens) runs the plan.

#include "core/Variantes.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <array>
#include <optional>

namespace ImpressaoFicha {

inline constexpr int kFormularios = 46;

// One numbered form: its caption in the print selection and what prints it
// (a template of the catalogue or a screen).
struct Formulario {
    int numero = 0;
    QString rotulo; // "5. Espirometria Ocupacional"
    QString impressao; // in the standard installation: "frEspirometria", "TfrmRelatorioFICHAEPI"
};
const QVector<Formulario>& formularios(); // 1 to 46, in caption order
// The run order of the forms before and after the homologation certificate.
const QVector<int>& ordemFormulariosAntes(); // 1..23, 26, 27, 28, 24, 25
const QVector<int>& ordemFormulariosDepois(); // 29..34, 36, 35, 37..46

// What the print selection answered.
struct SelecaoImpressao {
    bool ficha = false, aso = false, cabecalho = false; // "Imprimir:"
    std::array<bool, kFormularios> formularios {}; // [n - 1]: form n ticked
    bool asoEspecifico = false; // "Imprimir o Aso Específico"
    bool aso4Vias = false;
    bool dataExameNaoMostrar = false, dataProxPeriodicoNaoMostrar = false, localDataNaoMostrar = false;
    bool gerarGraficoAudiometria = false, audiometriaPequena = false;
    bool espiroCOVID19 = false, reciboAutomatico = false;
    bool naoMostrarExameClinico = false, asoVariante23Modelo2 = false;
    bool mostrarGEAP = false; // "Mostrar Codigo GEAP  e Validade": the GEAP code on Variante23's anamnesis
    QString periodoDeclaracao;
    int codigoPsicologo = 0;
    QString nomePsicologo;
    QString emailContato;
    bool formulario(int n) const { return n >= 1 && n <= kFormularios && formularios[n - 1]; }
};

// The inputs of one run besides the selection.
struct EntradasDespacho {
    QString tipoExame; // TIPO_EXAME code
    std::optional<SelecaoImpressao> selecao; // the confirmed selection (types with a print grid)
    bool temExamesComplementares = false;
    bool aptidaoFisicaTipoAso = false; // the fitness certificate is issued as an ASO
    bool homologacaoVisivel = false; // the editor shows its homologation page
    int avaliacaoClinicaNaoImprimir = 0; // PARAMETROS_GERAIS.AVALIACAO_CLINICA_NAO_IMPRIMIR
    int imprimirCabecalhoNoPNE = 0; // PARAMETROS_GERAIS.IMPRIMIR_CABECALHO_NO_PNE
    int tipo2Eletroencefalograma = 0; // PARAMETROS_GERAIS.TIPO2_ELETROENCEFALOGRAMA
    Variantes variantes;
};

struct PassoImpressao {
    enum class Tipo { AtestadoAptidao, SemExames, Ficha, Aso, Cabecalho, Formulario, AtestadoHomologacao };
    Tipo tipo = Tipo::Ficha;
    int formulario = 0; // for Formulario
    QString impressao; // the template or screen (a form's: FormulariosNumerados)
    QString titulo; // the preview's title, where fixed
    bool operator==(const PassoImpressao& o) const
    {
        return tipo == o.tipo && formulario == o.formulario && impressao == o.impressao;
    }
};

// The steps of one run, in order. A type with a print grid needs a
// selection (none: nothing prints); the special types run without one.
QVector<PassoImpressao> planoImpressao(const EntradasDespacho& e);

inline const QString kMensagemSemExames
    = QStringLiteral("Não existem exames complementares cadastrados.\rFavor lança pelo menos um exame complementar.");

// The anamnesis record's employee block: "RG: <rg> -<órgão>" over "CPF:
// 999.999.999-99" over "CTPS: <ctps>", else empty.
QString documentoEmpregado(const QVariantMap& empregado);
// "1" "Solteiro(a)" ... "6" "União Estável"; anything else empty.
QString estadoCivil(const QString& codigo);
// The fourteen sections of the anamnesis (order, title, text of FICHA_MEMO01..14).
struct SecaoAnamnese {
    int ordem = 0;
    QString titulo;
    QString texto;
};
QVector<SecaoAnamnese> secoesAnamnese(const QVariantMap& ficha);
// The one row of the anamnesis record's employee block (mdEmpregadosSel):
// DataNascimento, DataExame, IdEmpregado, Nome, NomeFuncao, NomeSetor,
// NomeCli, Documento, Sexo ("F", "M" or empty), EstadoCivil, Natural (the
// name of the city of birth, looked up by the caller), Mae, Peso, Altura,
// PAx, PAy, FC, IMC (the editor's text), Telefone.
QVariantMap empregadoAnamnese(const QVariantMap& ficha, const QVariantMap& empregado, const QString& funcao,
    const QString& setor, const QString& cliente, const QString& cidadeNatural);

} // namespace ImpressaoFicha
