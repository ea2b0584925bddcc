#pragma once
// The boxes the two record dialogs share, built one way: the new-record
// dialog (TfrmFichaMedicaInclui) and the header change (TfrmFichaMedicaAltera)
// lay out the exam date, the exam type, the sporadic category, the PCMSO
// coordinator, the responsible clinic/professional and the walk-in client
// with these, show or hide the optional boxes by the operator's rights, the
// billing switch and the installation variant, and read the rows both open
// with. Each dialog keeps its own order, spans and loading. The two reads
// throw zk::Error as any read does (the dialogs show it); a look-up that
// fails is reported by the form builder; the rest throws nothing.

#include "core/Variantes.h"
#include "platform/grid/FormBuilder.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlRecord;
class QVBoxLayout;
class TDMBase;
namespace NovaFicha {
struct Contexto;
}
namespace zk::data {
class Connection;
}
namespace zk::grid {
class DateEdit;
class LookupBox;
}

// The boxes both record dialogs have, under the object names the tests and
// the messages use; each dialog adds its own.
struct CaixasFicha {
    QLabel* pnlEmpregado = nullptr;
    zk::grid::DateEdit* dtExame = nullptr;
    QComboBox* cbTipo = nullptr;
    QComboBox* cbCategoria = nullptr;
    QComboBox* cbMedicoCoordenador = nullptr;
    QComboBox* cbConvenio = nullptr;
    QLineEdit* edGuia = nullptr;
    QCheckBox* ckCortesia = nullptr;
    QCheckBox* ckIgnorarPeriodicidade = nullptr;
    zk::grid::LookupBox* edResponsavel = nullptr;
    QLabel* lCliente = nullptr;
    QLabel* lNomeCliente = nullptr;
    zk::grid::LookupBox* edClienteAvulso = nullptr;
    QPushButton* bbConvenios = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancela = nullptr;
};

class CamposFicha : public zk::grid::FormBuilder {
public:
    // Two label+box pairs a row in `area`; messages through the dialog
    // service; `dono` (the dialog) owns the pickers it opens.
    CamposFicha(QWidget* area, TDMBase& dm, QWidget* dono);

    // "dtExame", "Data do Exame".
    zk::grid::DateEdit* dataExame();
    // "cbTipo": the exam types in list order, each storing its code.
    QComboBox* tipo();
    // "cbCategoria", "Categoria do Esporádico": its index is what is stored.
    QComboBox* categoria();
    // "cbMedicoCoordenador" over two pairs.
    QComboBox* medicoCoordenador(const QList<zk::grid::Option>& medicos);
    // "edResponsavel": the code of a RESPONSAVEIS row, picked in TfrmCadResponsaveis.
    zk::grid::LookupBox* responsavel(int span);
    // "edClienteAvulso": the code of a CLIENTE_AVULSO row, picked in TfrmClienteAvulsoCad.
    zk::grid::LookupBox* clienteAvulso(const QString& legenda, int span);

    // The dialog's column: the employee line ("pnlEmpregado": "Empregado: "
    // and the name) over the area the form is built in.
    struct Coluna {
        QVBoxLayout* layout;
        QLabel* empregado;
        QWidget* area;
    };
    static Coluna coluna(QDialog* dono, const QString& nomeEmpregado);
    // The general parameters row (an empty record when there is none).
    static QSqlRecord parametrosGerais(zk::data::Connection& c);
    // The client's kind of PCMSO coordination (CLIENTE.COORDENACAO_TIPO).
    static int coordenacaoTipo(zk::data::Connection& c, int cliente);

    // The label of the client line: the walk-in client's for the client
    // without a contract, else "Cliente:".
    static QString legendaCliente(const NovaFicha::Contexto& ctx);
    // Shows or hides a box with the label the form builder gave it.
    static void mostra(QWidget* campo, bool visivel);

    // Ignoring the periodicity for the operator allowed to; the agreement,
    // the form number and its button when billing goes by agreements; the
    // courtesy then too, and always in VARIANTE_D and VARIANTE_H.
    static void mostraOpcionais(
        const TDMBase& dm, const NovaFicha::Contexto& ctx, const Variantes& variantes, const CaixasFicha& o);
    // VARIANTE_L and VARIANTE_M: no responsible box, and the coordinator is
    // fixed for all but the supervisor (for the client without a contract on
    // the line "AVULSO (não coordenado) ", stored as `dadoAvulso`, put first).
    // True when that line went in.
    static bool travaCoordenador(
        const Variantes& variantes, const NovaFicha::Contexto& ctx, const CaixasFicha& o, const QVariant& dadoAvulso);
    // The coordinator of `idCliente` (MedicoCoordenador::configura with the
    // parameters' default) into the data module's MCPadrao_MedicoCoordenador_ID
    // and _Nome (0 and empty when none); its message when there is one, else
    // empty. Reads throw zk::DbError.
    static QString aplicaCoordenador(TDMBase& dm, int idCliente);
    // The agreements button: opens the agreements registry for the operator
    // with the right ("Acesso negado" otherwise), then `recarrega`.
    static void ligaConvenios(QPushButton* botao, TDMBase& dm, QWidget* dono, std::function<void()> recarrega);

private:
    TDMBase& m_dm;
    QWidget* m_dono;
};
