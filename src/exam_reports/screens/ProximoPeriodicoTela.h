#pragma once
// The next-periodic report screen: the filters of the selection, the
// clinic's working hours, and the outputs (the employee list with its
// convocation and audiometry pages, the company summary, the complementary
// listing and the values report), each in the shared preview. Its notice
// window explains the rules.

#include "exam_reports/ProximoPeriodicoRelatorios.h"
#include "exam_reports/ProximoPeriodicoSelecao.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmRelProxPeriodicoMens : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelProxPeriodicoMens(QWidget* parent = nullptr);
};

class TfrmRelProxPeriodico : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelProxPeriodico(TDMBase& dm, QWidget* parent = nullptr);

    // "I&mprime próximo periódico": the working hours stored, the client-type
    // check, the selection and its previews; false when nothing was shown.
    bool imprimeProximoPeriodico();
    // "&Imprime resumo": the company summary.
    bool imprimeResumo();

private:
    int empresa() const;
    RelatoriosExames::ProxPeriodico::Filtro filtro() const;
    RelatoriosExames::ProxPeriodico::Contexto contexto();
    RelatoriosExames::ProxPeriodico::Saida saida() const;
    RelatoriosExames::Impressao impressao(const QList<int>& clientes);
    // The date boxes hold dates or nothing; else the box is refused with its message.
    bool datasValidas();
    // The refusal of the filters, the run and its "nothing found"; nothing
    // when refused or failed.
    std::optional<RelatoriosExames::ProxPeriodico::Resultado> roda(RelatoriosExames::ProxPeriodico::Tipo tipo);
    bool checaClientes();
    bool listagens(const RelatoriosExames::ProxPeriodico::Resultado& r);
    void clienteMudou();

    TDMBase& m_dm;
    RelatoriosExames::ProxPeriodico::Horario m_horario;
    QTabWidget* m_abas = nullptr;
    QComboBox* dblcbClientes = nullptr;
    QLabel* lCodigoCliente = nullptr;
    zk::grid::DateEdit* edtDataFinal = nullptr;
    zk::grid::DateEdit* edtDataMinima = nullptr;
    zk::grid::DateEdit* edtDataPerVencido = nullptr;
    zk::grid::DateEdit* edtDataAudio = nullptr;
    QLabel* lDataAudio = nullptr;
    QButtonGroup* rgBase = nullptr;
    QButtonGroup* cgFaixa = nullptr;
    QGroupBox* gbFaixa = nullptr;
    QButtonGroup* rgTipoImp = nullptr;
    QCheckBox* cgComFicha = nullptr;
    QCheckBox* cgNaoCoordenados = nullptr;
    QCheckBox* cgConvocacao = nullptr;
    QCheckBox* cgAudiometria = nullptr;
    QCheckBox* cgMostrarListagemComplementares = nullptr;
    QCheckBox* cgOcultarValores = nullptr;
    QCheckBox* cgProxPerComVlr = nullptr;
    QLineEdit* edtHorarioExpediente = nullptr;
};
