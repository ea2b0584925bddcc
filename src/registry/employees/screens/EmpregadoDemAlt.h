#pragma once
// `TfrmEmpregadoDemAlt`: one dismissed employee's data outside the employee
// registry, in its two modes: the alteration of a dismissed employee and the
// inclusion of a person directly as dismissed. The dismissed list opens it
// through the opener registry and hands over the mode, the row's own client,
// the employee and the row's record mark (prepara()); until then it holds an
// inclusion for the selected client.
//
// The form edits a buffer of the employee's row on the pages "Principal"
// and "Secundário" (look-ups of function, sector and cities, the pickers,
// the CPF with its mask and check, the old photo, the PPP client) and saves
// through DemAlt::salva: the checks in order, the refusal around a "change
// of occupational risks" record, the records of the former function and
// sector moved with the employee, all in one transaction. A refused check
// shows its message and focuses its field; a failed write shows
// "Ocorreram erros. Consulte o administrador do sistema" and keeps the edit.
// The window does not close while the edit is pending.

#include "core/screens/chaves/ChavesEmpregados.h"
#include "registry/employees/DemAlt.h"

#include <QDialog>

#include <functional>

class CaixaImagem;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDMBase;

namespace zk::data {
class DataSet;
}
namespace zk::grid {
class DateEdit;
class FieldBinder;
class LookupBox;
} // namespace zk::grid

class TfrmEmpregadoDemAlt : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmpregadoDemAlt(TDMBase& dm, QWidget* parent = nullptr);
    // Opened through Chaves::EdicaoDemitido: prepared for the employee
    // given; one that cannot be read closes the window at once.
    TfrmEmpregadoDemAlt(TDMBase& dm, const Chaves::Demitido& demitido, QWidget* parent = nullptr);
    ~TfrmEmpregadoDemAlt() override;

    // The mode, the client the employee is held under, the employee (ignored
    // at inclusion) and the list row's record mark ("Sim"/"Não"). False, after
    // its message, when the employee cannot be read.
    bool prepara(DemAlt::Modo modo, int idCliente, int codigo, const QString& ficha);

    // "&Grava": true when saved (the window then closes).
    bool grava();
    // "&Cancela": discards the edit and closes.
    void cancela();

    DemAlt::Modo modo() const { return m_modo; }
    // The employee saved (his code); 0 until a save.
    int codigoGravado() const { return m_codigoGravado; }
    zk::data::DataSet& registro() const { return *m_registro; }

    // The function and sector pickers (the client's registry screens as
    // pickers, through the opener registry) and the city picker; each gives
    // the chosen code or 0. Tests replace them.
    std::function<int()> escolheFuncao;
    std::function<int()> escolheSetor;
    std::function<int(const QString& uf)> escolheCidade;

    // Controls named as the screen's description names them.
    QTabWidget* pcModo = nullptr;
    QTabWidget* pcManutencao = nullptr;
    QLineEdit *dbeNome = nullptr, *dbeCPF = nullptr, *dbeNIT = nullptr, *dbeGFIP = nullptr, *dbeBRPDH = nullptr,
              *dbeNomeCliente = nullptr;
    zk::grid::LookupBox *lkFuncao = nullptr, *lkSetor = nullptr, *lkCidade = nullptr, *lkNaturalCidade = nullptr;
    zk::grid::DateEdit *dbeDataNascimento = nullptr, *dbeDataAdmissao = nullptr, *dbeDataDemissao = nullptr;
    QComboBox *dbcbSexo = nullptr, *dbcbNaturalEstado = nullptr, *dbcbEstado = nullptr, *dbcbRGEstado = nullptr,
              *dbcbCTPSEstado = nullptr, *cbCliente = nullptr;
    QLabel *lIdade = nullptr, *lCliente = nullptr, *lNrPasta = nullptr;
    CaixaImagem* foto = nullptr;
    QPushButton *bbGrava = nullptr, *bbCancela = nullptr, *bbFecha = nullptr, *bbZoom = nullptr,
                *bSetorFormatacao = nullptr;

    void done(int r) override;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void monta();
    void mostraEstado();
    void mostraIdade();
    void carregaPPP();
    void zoom();
    // "CPF inválido" on leaving the box; true when the focus must return.
    bool recusaCPF();
    QWidget* campo(const QString& coluna) const;
    bool editando() const;

    TDMBase& m_dm;
    zk::data::DataSet* m_registro = nullptr;
    zk::grid::FieldBinder* m_binder = nullptr;
    DemAlt::Modo m_modo = DemAlt::Modo::Alteracao;
    bool m_dataLivre = false;
    bool m_checandoCPF = false;
    int m_idCliente = 0;
    int m_codigoGravado = 0;
    int m_funcaoAntiga = 0;
    int m_setorAntigo = 0;
    QVariantMap m_carregado;
};
